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
#include "tests/e2e/package_fixture.h"

namespace {

using namespace package;

const std::string olderPackage = robot::windowsPath(KIT_MSI_OLDER);
const char* const settingsFile = "c:\\longtap.ini";
const char* const launcherLog = "c:\\longtap.exe.log";

struct Shortcut {
    const char* name;
    const char* program;
};
const Shortcut shortcuts[] = {{"Touch Manager", "touchman.exe"},
                              {"Touch Calibrator", "touchcal.exe"},
                              {"Touch Edge Tool", "touchacc.exe"}};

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

class PackageE2E : public PackageTest {
protected:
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

};

TEST_F(PackageE2E, InstallsIntoOneFolderAndUninstallKeepsOnlyWhatTheProgramsWrote) {
    install(kitPackage);
    expectKitInstalled();
    EXPECT_FALSE(exists(installDir + "\\padlink.dll")) << "the virtual controller is optional";
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});
    // What Add/Remove Programs shows besides name and version. (Wine writes no DisplayIcon:
    // the static check of the package looks for the icon.)
    const std::string entry = std::string(uninstallKey) + "\\" + uninstallEntries()[0].code;
    EXPECT_EQ(machineValue(entry.c_str(), "Contact"), "Tormalin");
    EXPECT_EQ(machineNumber(entry.c_str(), "NoModify"), 1u);
    EXPECT_EQ(machineNumber(entry.c_str(), "Version"), KIT_VERSION_NUMBER);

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
    ASSERT_EQ(msiexec("/x \"" + kitPackage + "\""), 0u);
    expectKitRemoved();
    EXPECT_EQ(readAll(installDir + "\\longtap.ini"), "0,2,40960,43008\n");
}

// The shortcut is started as the shell starts it: the caption file and the device library
// of the kit's folder show that the tool runs there.
TEST_F(PackageE2E, VirtualControllerOnRequestAndTheEdgeToolStartsFromItsShortcut) {
    install(kitPackage, " ADDLOCAL=ALL");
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
    install(kitPackage, " ADDLOCAL=ALL");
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
    install(kitPackage);
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});
    expectKitInstalled();
    EXPECT_NE(msiexec("/i \"" + olderPackage + "\""), 0u);
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});

    // Nothing of the older kit holds a file once the newer one goes.
    ASSERT_EQ(msiexec("/x \"" + kitPackage + "\""), 0u);
    expectKitRemoved();
}

}  // namespace
