// kit.msi under Wine's msiexec: a silent install puts the kit into one folder with its
// Start-menu shortcuts, the logon start of the launcher and the system's copy of the empty
// cursor; the installed programs start from there; an uninstall takes all of it away but
// the files the programs wrote; a newer package replaces an older one.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <functional>
#include <string>
#include <vector>

#include "common/launcher.h"
#include "tests/e2e/program_fixture.h"

namespace {

using Strings = std::vector<std::string>;

const std::string package = robot::windowsPath(KIT_MSI);
const std::string olderPackage = robot::windowsPath(KIT_MSI_OLDER);
const std::string distDir = robot::windowsPath(KIT_DIST_DIR);
const char* const productName = "Tormalin USB Touch Kit";
const char* const uninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const char* const runKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const runName = "Touch Kit Launcher";
const char* const layersKey =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
const char* const settingsFile = "c:\\longtap.ini";
const char* const launcherLog = "c:\\longtap.exe.log";
const Strings kitFiles = {"touchman.exe", "touchcal.exe", "touchacc.exe", "longtap.exe",
                          "longtap.dll",  "dirlines.exe", "touchcfg.exe", "mgrguide.txt",
                          "null.cur",     "arrow_m.cur"};

struct Shortcut {
    const char* name;
    const char* program;
};
const Shortcut shortcuts[] = {{"Touch Manager", "touchman.exe"},
                              {"Touch Calibrator", "touchcal.exe"},
                              {"Touch Edge Tool", "touchacc.exe"}};

std::string folder(int id) {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool onWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// Windows Installer puts the shortcuts of a package for all users into the all-users Start
// menu; Wine's takes the user's own Start menu whatever the package says.
const std::string installDir = folder(CSIDL_PROGRAM_FILES) + "\\Touch Kit";
const std::string menuDir =
    folder(onWine() ? CSIDL_PROGRAMS : CSIDL_COMMON_PROGRAMS) + "\\Touch Kit";
const std::string systemCursor = folder(CSIDL_WINDOWS) + "\\Cursors\\null.cur";

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A value of HKEY_LOCAL_MACHINE, "(none)" when it is missing.
std::string machineValue(const char* key, const std::string& name) {
    char text[1024] = {};
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key, name.c_str(), RRF_RT_REG_SZ, nullptr, text,
                     &size) != ERROR_SUCCESS)
        return "(none)";
    return text;
}

// The uninstall entries of the kit: key name (the product code) and version.
struct Entry {
    std::string code, version;
};
std::vector<Entry> uninstallEntries() {
    std::vector<Entry> entries;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return entries;
    char name[256];
    for (DWORD i = 0;; ++i) {
        DWORD size = sizeof name;
        if (RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::string sub = std::string(uninstallKey) + "\\" + name;
        if (machineValue(sub.c_str(), "DisplayName") == productName)
            entries.push_back({name, machineValue(sub.c_str(), "DisplayVersion")});
    }
    RegCloseKey(key);
    return entries;
}

Strings installedVersions() {
    Strings versions;
    for (const Entry& e : uninstallEntries()) versions.push_back(e.version);
    return versions;
}

// Runs msiexec quietly with these arguments; its exit code.
DWORD msiexec(const std::string& args) {
    robot::Program p("msiexec.exe " + args + " /qn", "");
    if (!p.started() || !p.waitExit(120000)) return ~0u;
    return p.exitCode();
}

struct Link {
    std::string target, workDir;
};
// What the shortcut starts, read as the shell reads it.
Link readLink(const std::string& path) {
    Link link;
    IShellLinkA* shell = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&shell))))
        return link;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        const std::wstring wide(path.begin(), path.end());
        if (SUCCEEDED(file->Load(wide.c_str(), STGM_READ))) {
            char text[MAX_PATH] = {};
            shell->GetPath(text, MAX_PATH, nullptr, 0);
            link.target = text;
            text[0] = '\0';
            shell->GetWorkingDirectory(text, MAX_PATH);
            link.workDir = text;
        }
        file->Release();
    }
    shell->Release();
    return link;
}

std::string withoutSlash(std::string path) {
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

class PackageE2E : public ::testing::Test {
protected:
    void SetUp() override {
        // No desktop entries on the host for the shortcuts of the prefix.
        SetEnvironmentVariableA("WINEDLLOVERRIDES", "winemenubuilder.exe=d");
        CoInitialize(nullptr);
        ASSERT_TRUE(uninstallEntries().empty()) << "a kit is installed already";
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        state = std::string(temp) + "package-padlink.sim";
        SetEnvironmentVariableA("PADLINK_SIM", state.c_str());
        SetEnvironmentVariableA("PADLINK_SIM_JOURNAL", nullptr);
    }

    void TearDown() override {
        // A program still running would hold its files and the test runner's output.
        for (HANDLE process : owned) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
        for (const Entry& e : uninstallEntries()) msiexec("/x " + e.code);
        for (const char* f : {"longtap.ini", "touchacc.ini"})
            DeleteFileA((installDir + "\\" + f).c_str());
        RemoveDirectoryA(installDir.c_str());
        for (const char* f : {settingsFile, launcherLog, state.c_str()}) DeleteFileA(f);
        CoUninitialize();
    }

    void install(const std::string& msi, const std::string& options = "") {
        ASSERT_EQ(msiexec("/i \"" + msi + "\"" + options), 0u);
    }

    // Each file of the kit is there and is the one of dist/.
    void expectKitInstalled() {
        for (const std::string& f : kitFiles)
            EXPECT_EQ(readAll(installDir + "\\" + f), readAll(distDir + "\\" + f)) << f;
        EXPECT_EQ(readAll(systemCursor), readAll(distDir + "\\null.cur"));
    }

    // Nothing of the kit is left: files, shortcuts, registry values, uninstall entry.
    void expectKitRemoved() {
        for (const std::string& f : kitFiles)
            EXPECT_FALSE(exists(installDir + "\\" + f)) << f;
        EXPECT_FALSE(exists(installDir + "\\padlink.dll"));
        EXPECT_FALSE(exists(systemCursor));
        EXPECT_FALSE(exists(menuDir));
        EXPECT_EQ(machineValue(runKey, runName), "(none)");
        EXPECT_EQ(machineValue(layersKey, installDir + "\\touchman.exe"), "(none)");
        EXPECT_EQ(installedVersions(), Strings{});
    }

    // The process of a window that the test started, ended at the test's end at the latest.
    HANDLE own(HWND window) {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
        if (process) owned.push_back(process);
        return process;
    }

    // Ends an owned program as the user would, by a key or a button, and checks that it ends.
    void endWith(HANDLE process, const std::function<void()>& action) {
        ASSERT_NE(process, nullptr);
        action();
        EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0) << "it did not end";
    }

    std::string state;
    std::vector<HANDLE> owned;
};

TEST_F(PackageE2E, InstallsIntoOneFolderAndUninstallKeepsOnlyWhatTheProgramsWrote) {
    install(package);
    expectKitInstalled();
    EXPECT_FALSE(exists(installDir + "\\padlink.dll")) << "the virtual controller is optional";
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});

    for (const Shortcut& s : shortcuts) {
        const Link link = readLink(menuDir + "\\" + s.name + ".lnk");
        EXPECT_EQ(link.target, installDir + "\\" + s.program) << s.name;
        EXPECT_EQ(withoutSlash(link.workDir), installDir) << s.name;
    }
    EXPECT_EQ(machineValue(runKey, runName), "\"" + installDir + "\\longtap.exe\"");
    // The manager asks for its rights by its own manifest, not by a compatibility layer.
    EXPECT_EQ(machineValue(layersKey, installDir + "\\touchman.exe"), "(none)");

    // The manager writes its long-press file beside itself.
    writeFile(installDir + "\\longtap.ini", "0,2,40960,43008\n");
    ASSERT_EQ(msiexec("/x \"" + package + "\""), 0u);
    expectKitRemoved();
    EXPECT_EQ(readAll(installDir + "\\longtap.ini"), "0,2,40960,43008\n");
}

// The shortcut is started as the shell starts it: the caption file and the device library
// of the kit's folder show that the tool runs there.
TEST_F(PackageE2E, VirtualControllerOnRequestAndTheEdgeToolStartsFromItsShortcut) {
    install(package, " ADDLOCAL=ALL");
    EXPECT_EQ(readAll(installDir + "\\padlink.dll"), readAll(distDir + "\\padlink.dll"));
    writeFile(state, "pid=a000 version=1,0,3\n");
    writeFile(installDir + "\\touchacc.ini", "Installed kit\r\n");

    const std::string link = menuDir + "\\Touch Edge Tool.lnk";
    SHELLEXECUTEINFOA run{};
    run.cbSize = sizeof run;
    run.fMask = SEE_MASK_FLAG_NO_UI;
    run.lpFile = link.c_str();
    run.nShow = SW_SHOWNORMAL;
    ASSERT_TRUE(ShellExecuteExA(&run));
    // Start-up reads the controller for about 5 s.
    HWND form = robot::findWindow("TForm1", "", 30000);
    ASSERT_NE(form, nullptr);
    HANDLE tool = own(form);
    ASSERT_TRUE(robot::settle(form));
    EXPECT_EQ(robot::text(form), "Installed kit.103");
    endWith(tool, [&] { robot::click(robot::findControl(form, "Button2")); });  // Cancel
}

// At logon the launcher starts from the machine's Run key in the system's folder, not in
// the kit's: it still finds its hook library and starts the calibrator beside it.
TEST_F(PackageE2E, LogonStartOfTheLauncherWorksOutsideTheKitsFolder) {
    install(package, " ADDLOCAL=ALL");
    writeFile(state, "pid=a000 version=1,0,4\n");
    writeFile(settingsFile, "0,2,40960,43008\n");
    const std::string command = machineValue(runKey, runName);
    robot::Program launcher(command + " -v", folder(CSIDL_SYSTEM));
    ASSERT_TRUE(launcher.started());
    HWND window = nullptr;
    ASSERT_TRUE(robot::waitUntil([&] {
        window = FindWindowA(launcherClass, launcherTitle);
        return window != nullptr;
    }));
    own(window);
    EXPECT_TRUE(robot::waitUntil([&] { return !fileLines(launcherLog, " openHook()=0").empty(); }))
        << readAll(launcherLog);

    // A long press on the primary monitor, as the hook reports it.
    PostMessageA(window, msgLongPress, hookWParam, 10);
    HWND box = robot::findWindow("TAboutBox", "Tormalin Touch Screen Calibrator", 30000);
    ASSERT_NE(box, nullptr) << readAll(launcherLog);
    endWith(own(box), [&] { robot::typeChar(box, 27); });  // Esc ends the calibrator's run

    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(launcher.waitExit());
}

TEST_F(PackageE2E, ANewerPackageReplacesTheOlderKitAndAnOlderOneIsRefused) {
    install(olderPackage);
    EXPECT_EQ(installedVersions(), Strings{KIT_MSI_OLDER_VERSION});
    install(package);
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});
    expectKitInstalled();
    EXPECT_NE(msiexec("/i \"" + olderPackage + "\""), 0u);
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});

    // Nothing of the older kit holds a file once the newer one goes.
    ASSERT_EQ(msiexec("/x \"" + package + "\""), 0u);
    expectKitRemoved();
}

}  // namespace
