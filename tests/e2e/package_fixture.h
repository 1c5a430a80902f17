#pragma once
// kit.msi installed and removed by Wine's msiexec, with the virtual controller's state file
// in the temporary folder: what the package tests share.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"

namespace package {

using Strings = std::vector<std::string>;

extern const std::string kitPackage;
extern const std::string distDir;
extern const char* const uninstallKey;
extern const char* const runKey;
extern const char* const runName;
extern const char* const layersKey;
extern const char* const kitKey;  // the kit's own key under HKLM
extern const Strings kitFiles;

std::string folder(int csidl);
bool onWine();
bool exists(const std::string& path);
extern const std::string installDir;
extern const std::string menuDir;
extern const std::string systemCursor;
// touchcfg's report of the imports that installs ran.
extern const std::string installLog;

// A value of HKEY_LOCAL_MACHINE, "(none)" when it is missing.
std::string machineValue(const char* key, const std::string& name);
// A number value of HKEY_LOCAL_MACHINE, ~0u when it is missing.
DWORD machineNumber(const char* key, const std::string& name);

// The uninstall entries of the kit: key name (the product code) and version.
struct Entry {
    std::string code, version;
};
std::vector<Entry> uninstallEntries();
Strings installedVersions();

// Runs msiexec quietly with these arguments; its exit code.
DWORD msiexec(const std::string& args);

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void install(const std::string& msi, const std::string& options = "");
    // Each file of the kit is there and is the one of dist/.
    void expectKitInstalled();
    // Nothing of the kit is left: files, shortcuts, registry values, uninstall entry.
    void expectKitRemoved();

    std::string state;  // the virtual controllers' state file
    std::vector<HANDLE> owned;  // processes that the test ends at the latest in TearDown
};

}  // namespace package
