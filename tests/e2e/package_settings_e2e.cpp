// kit.msi given a settings file: SETTINGS=FILE on msiexec's command line has the installed
// touchcfg import it once the files are in place, with its report in the kit's install log;
// a file that touchcfg refuses fails the install, which is rolled back; the file is kept
// under the kit's key, so that a repair or an upgrade imports it again, and another file
// given to the installed kit replaces it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/package_fixture.h"

namespace {

using namespace package;

const std::string setupDir = "C:\\fleet setup";  // a blank, as real paths have
const std::string fileA = setupDir + "\\terminal a.ini";
const std::string fileB = setupDir + "\\terminal b.ini";
const std::string badFile = setupDir + "\\bad.ini";
const std::string check = setupDir + "\\check.ini";
const char* const longPressFile = "c:\\longtap.ini";

const char* const factoryTerminal = "pid=a000 version=3,9,5\npid=a200 version=4,0,1\n";
const char* const terminalA =
    "pid=a000 version=3,9,5 settings=1,17,61,1,0,29,201,7 suspend=1 startup=12 edge=19 "
    "margins=10,20,30,40 comp=1,2,3,4\n"
    "pid=a200 version=4,0,1 settings=3,40,50,1,1,5,99,0 edge=5 margins=9,8,7,6 comp=5,4,3,2\n";
const char* const terminalB =
    "pid=a000 version=3,9,5 settings=1,17,61,1,0,29,201,7 suspend=1 startup=12 edge=3 "
    "margins=60,50,40,30 comp=4,3,2,1\n"
    "pid=a200 version=4,0,1 settings=3,40,50,1,1,5,99,0 edge=1 margins=1,2,3,4 comp=2,3,4,5\n";

// The six set commands of an import, in the order that touchcfg sends them.
const Strings importCommands = {"D1_modeopt", "D1_mbmodeopt", "D1_buzopt",
                                "D1_setedge", "D1_setca",     "D1_stssm"};

std::string hexOf(const std::string& text) {
    std::string hex;
    for (unsigned char c : text) {
        char two[3];
        wsprintfA(two, "%02x", c);
        hex += two;
    }
    return hex;
}

class PackageSettingsE2E : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        CreateDirectoryA(setupDir.c_str(), nullptr);
        journal = state + ".journal";
    }

    void TearDown() override {
        PackageTest::TearDown();
        for (const std::string& f : {fileA, fileB, badFile, check}) DeleteFileA(f.c_str());
        RemoveDirectoryA(setupDir.c_str());
    }

    // Runs the touchcfg of dist/ on the virtual controllers; its exit code.
    DWORD touchcfg(const std::string& args) {
        robot::Program p("\"" + distDir + "\\touchcfg.exe\" " + args, setupDir);
        EXPECT_TRUE(p.started());
        EXPECT_TRUE(p.waitExit(90000));
        return p.exitCode();
    }

    // Puts the terminal into this state, with nothing sent to it yet.
    void useTerminal(const std::string& controllers, const std::string& longPress) {
        writeFile(state, controllers);
        writeFile(longPressFile, longPress);
        DeleteFileA(journal.c_str());
    }

    // A settings file exported from a terminal in this state.
    void exportFrom(const std::string& controllers, const std::string& longPress,
                    const std::string& file) {
        useTerminal(controllers, longPress);
        ASSERT_EQ(touchcfg("export \"" + file + "\""), 0u);
    }

    // What the terminal holds now, as an export.
    std::string terminalNow() {
        EXPECT_EQ(touchcfg("export \"" + check + "\""), 0u);
        return readAll(check);
    }

    // The set commands that the controller pid received, by name.
    Strings setsSent(const std::string& pid) {
        Strings names;
        for (const std::string& line : fileLines(journal, "WriteTP " + pid + " "))
            for (const std::string& name : importCommands)
                if (line.compare(13, 2 * name.size(), hexOf(name)) == 0)
                    names.push_back(name);
        return names;
    }

    void expectImportedWithExit(const std::string& file, const std::string& exit) {
        const Strings runs = fileLines(installLog, "");
        EXPECT_NE(std::find_if(runs.begin(), runs.end(),
                               [&](const std::string& l) {
                                   const std::string tail = "touchcfg.exe import --report " +
                                                            installLog + " " + file;
                                   return l.size() > tail.size() &&
                                          l.compare(l.size() - tail.size(), tail.size(),
                                                    tail) == 0;
                               }),
                  runs.end())
            << readAll(installLog);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back(), exit);
    }

    std::string journal;
};

TEST_F(PackageSettingsE2E, AnInstallImportsTheFileAndARepairImportsItAgain) {
    exportFrom(terminalA, "0,2,40960,41472\n", fileA);
    const std::string wanted = readAll(fileA);
    useTerminal(factoryTerminal, "0,0,40960,41472\n");
    ASSERT_NE(terminalNow(), wanted);
    DeleteFileA(journal.c_str());

    install(kitPackage, " ADDLOCAL=ALL SETTINGS=\"" + fileA + "\"");
    EXPECT_EQ(setsSent("a000"), importCommands);
    EXPECT_EQ(setsSent("a200"), importCommands);
    EXPECT_EQ(terminalNow(), wanted);
    EXPECT_EQ(machineValue(kitKey, "Settings"), fileA);
    expectImportedWithExit(fileA, "exit 0");
    EXPECT_EQ(fileLines(installLog, "a000 [first]: "), Strings{"a000 [first]: written"});

    // Wine has no "/fa": this is its repair.
    useTerminal(factoryTerminal, "0,0,40960,41472\n");
    const std::string code = uninstallEntries().at(0).code;
    ASSERT_EQ(msiexec("/i " + code + " REINSTALL=ALL REINSTALLMODE=vamus"), 0u);
    EXPECT_EQ(setsSent("a000"), importCommands);
    EXPECT_EQ(terminalNow(), wanted);
    EXPECT_EQ(fileLines(installLog, "a000 [first]: ").size(), 2u);
    expectImportedWithExit(fileA, "exit 0");
}

TEST_F(PackageSettingsE2E, AnotherFileGivenToTheInstalledKitIsImportedAndKeptInstead) {
    exportFrom(terminalB, "0,3,40960,41472\n", fileB);
    exportFrom(terminalA, "0,2,40960,41472\n", fileA);
    install(kitPackage, " ADDLOCAL=ALL SETTINGS=\"" + fileA + "\"");
    ASSERT_EQ(machineValue(kitKey, "Settings"), fileA);

    install(kitPackage, " SETTINGS=\"" + fileB + "\"");
    EXPECT_EQ(terminalNow(), readAll(fileB));
    EXPECT_EQ(machineValue(kitKey, "Settings"), fileB);
    expectImportedWithExit(fileB, "exit 0");
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});
    expectKitInstalled();
}

// The newer package finds the file that the older one kept before it removes the older kit.
TEST_F(PackageSettingsE2E, AnUpgradeImportsTheKeptFileAgain) {
    exportFrom(terminalA, "0,2,40960,41472\n", fileA);
    install(robot::windowsPath(KIT_MSI_OLDER), " ADDLOCAL=ALL SETTINGS=\"" + fileA + "\"");
    useTerminal(factoryTerminal, "0,0,40960,41472\n");

    install(kitPackage, " ADDLOCAL=ALL");
    EXPECT_EQ(installedVersions(), Strings{KIT_VERSION});
    EXPECT_EQ(setsSent("a000"), importCommands);
    EXPECT_EQ(terminalNow(), readAll(fileA));
    EXPECT_EQ(machineValue(kitKey, "Settings"), fileA);
}

// The install log says why: Wine's own verbose log has no exit code of the action.
TEST_F(PackageSettingsE2E, AFileThatTouchcfgRefusesFailsTheInstallAndRollsItBack) {
    useTerminal(factoryTerminal, "0,0,40960,41472\n");
    writeFile(badFile, "[first]\r\nedge_lef = 1\r\n; end of settings\r\n");
    // Windows says 1603, Wine 1627.
    EXPECT_NE(msiexec("/i \"" + kitPackage + "\" ADDLOCAL=ALL SETTINGS=\"" + badFile + "\""),
              0u);
    expectKitRemoved();
    EXPECT_EQ(fileLines(journal, "WriteTP"), Strings{});
    expectImportedWithExit(badFile, "exit 2");
    EXPECT_EQ(fileLines(installLog, badFile + ":2: "),
              Strings{badFile + ":2: edge_lef: unknown key in [first]"});
}

}  // namespace
