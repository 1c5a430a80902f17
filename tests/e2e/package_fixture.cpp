/*
 * Shares the paths, registry names and helpers that the package tests use to run msiexec and
 * inspect what it leaves. The folder paths are computed once, at static initialization, through
 * SHGetFolderPathA; the Start-menu folder depends on whether ntdll exports wine_get_version.
 * machineValue and machineNumber return "(none)" or ~0u for a missing value, so tests compare them
 * directly. uninstallEntries picks the kit out of the Uninstall key by its display name. SetUp
 * requires that no kit is installed, and TearDown ends owned processes before it uninstalls and
 * deletes what the programs wrote.
 */
#include "tests/e2e/package_fixture.h"

#include <shlobj.h>

namespace package {

const std::string kitPackage = robot::windowsPath(KIT_MSI);
const std::string distDir = robot::windowsPath(KIT_DIST_DIR);
const char* const uninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const char* const runKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const runName = "Touch Kit Launcher";
const char* const layersKey =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
const char* const kitKey = "SOFTWARE\\Tormalin\\Touch Kit";
const Strings kitFiles = {"touchman.exe", "touchcal.exe", "touchacc.exe", "longtap.exe",
                          "longtap.dll",  "dirlines.exe", "touchcfg.exe", "mgrguide.txt",
                          "null.cur",     "arrow_m.cur"};

namespace {

const char* const productName = "Tormalin USB Touch Kit";
const char* const settingsFile = "c:\\longtap.ini";
const char* const launcherLog = "c:\\longtap.exe.log";

}  // namespace

std::string folder(int csidl) {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool onWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Windows Installer puts the shortcuts of a package for all users into the all-users Start
// menu; Wine's takes the user's own Start menu whatever the package says.
const std::string installDir = folder(CSIDL_PROGRAM_FILES) + "\\Touch Kit";
// These definitions run in declaration order, so installLog must stay below installDir, which it
// is built from.
const std::string menuDir =
    folder(onWine() ? CSIDL_PROGRAMS : CSIDL_COMMON_PROGRAMS) + "\\Touch Kit";
const std::string systemCursor = folder(CSIDL_WINDOWS) + "\\Cursors\\null.cur";
const std::string installLog = installDir + "\\touchcfg-install.log";

std::string machineValue(const char* key, const std::string& name) {
    char text[1024] = {};
    // The size is in bytes and includes the terminator: a value longer than 1023 characters fails
    // the read and also gives "(none)".
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key, name.c_str(), RRF_RT_REG_SZ, nullptr, text,
                     &size) != ERROR_SUCCESS)
        return "(none)";
    return text;
}

DWORD machineNumber(const char* key, const std::string& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key, name.c_str(), RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return ~0u;
    return value;
}

std::vector<Entry> uninstallEntries() {
    std::vector<Entry> entries;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return entries;
    char name[256];
    for (DWORD i = 0;; ++i) {
        // RegEnumKeyExA overwrites size with the name's length, so it is reset before each index;
        // the loop ends at the first failing index, normally when the keys run out.
        DWORD size = sizeof name;
        if (RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::string sub = std::string(uninstallKey) + "\\" + name;
        // Every entry with the product's name is collected, so a second installed version shows up
        // as a second entry.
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

DWORD msiexec(const std::string& args) {
    robot::Program p("msiexec.exe " + args + " /qn", "");
    // A program that does not start or runs past 120 s gives ~0u, which never matches the success
    // code 0.
    if (!p.started() || !p.waitExit(120000)) return ~0u;
    return p.exitCode();
}

void PackageTest::SetUp() {
    // No desktop entries on the host for the shortcuts of the prefix.
    SetEnvironmentVariableA("WINEDLLOVERRIDES", "winemenubuilder.exe=d");
    // readLink creates its shell link through COM, so COM is started here and ended in TearDown.
    CoInitialize(nullptr);
    ASSERT_TRUE(uninstallEntries().empty()) << "a kit is installed already";
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    state = std::string(temp) + "package-padlink.sim";
    SetEnvironmentVariableA("PADLINK_SIM", state.c_str());
    // A null value removes the variable, so no journal is written unless a test sets one.
    SetEnvironmentVariableA("PADLINK_SIM_JOURNAL", nullptr);
}

void PackageTest::TearDown() {
    // A program still running would hold its files and the test runner's output.
    for (HANDLE process : owned) {
        // Owned processes end before the uninstall, since a running program would hold its files.
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
    // The result is ignored: TearDown clears whatever a failing test left.
    for (const Entry& e : uninstallEntries()) msiexec("/x " + e.code);
    for (const char* f : {"longtap.ini", "touchacc.ini", "touchcfg-install.log"})
        DeleteFileA((installDir + "\\" + f).c_str());
    // RemoveDirectoryA only removes an empty folder, so the files the programs wrote are deleted
    // first.
    RemoveDirectoryA(installDir.c_str());
    const std::string journal = state + ".journal";
    for (const char* f : {settingsFile, launcherLog, state.c_str(), journal.c_str()})
        DeleteFileA(f);
    CoUninitialize();
}

void PackageTest::install(const std::string& msi, const std::string& options) {
    ASSERT_EQ(msiexec("/i \"" + msi + "\"" + options), 0u);
}

void PackageTest::expectKitInstalled() {
    for (const std::string& f : kitFiles)
        EXPECT_EQ(readAll(installDir + "\\" + f), readAll(distDir + "\\" + f)) << f;
    EXPECT_EQ(readAll(systemCursor), readAll(distDir + "\\null.cur"));
}

void PackageTest::expectKitRemoved() {
    for (const std::string& f : kitFiles)
        EXPECT_FALSE(exists(installDir + "\\" + f)) << f;
    EXPECT_FALSE(exists(installDir + "\\padlink.dll"));
    EXPECT_FALSE(exists(systemCursor));
    EXPECT_FALSE(exists(menuDir));
    EXPECT_EQ(machineValue(runKey, runName), "(none)");
    EXPECT_EQ(machineValue(layersKey, installDir + "\\touchman.exe"), "(none)");
    EXPECT_EQ(machineValue(kitKey, "InstallDir"), "(none)");
    EXPECT_EQ(machineValue(kitKey, "Settings"), "(none)");
    EXPECT_EQ(installedVersions(), Strings{});
}

}  // namespace package
