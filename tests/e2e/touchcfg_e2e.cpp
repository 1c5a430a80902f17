// touchcfg.exe under Wine against the stand-in padlink.dll, run by cmd.exe as an install
// script runs it: what it prints, its exit code, and what the simulator's journal shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"

namespace {

using Strings = std::vector<std::string>;

const std::string distDir = robot::windowsPath(KIT_DIST_DIR);
const char* const longPressFile = "C:\\longtap.ini";

class TouchcfgE2E : public ProgramTest {
protected:
    void SetUp() override {
        prepare("touchcfg", {"out.txt", "err.txt", "a.ini", "b.ini", "bad.ini", "fleet.ini",
                             "cut.ini", "longtap.ini", "b.sim", "b.sim.journal", "touchcfg.exe",
                             "padlink.dll"});
        // The program runs from the working folder, with the library beside it, so that its
        // own longtap.ini is the folder's.
        for (const char* file : {"touchcfg.exe", "padlink.dll"})
            ASSERT_TRUE(CopyFileA((distDir + "\\" + file).c_str(),
                                  (workDir + "\\" + file).c_str(), FALSE));
        touchcfgExe = workDir + "\\touchcfg.exe";
        // Wine has no shell window: touchcfg runs as nobody's desktop user there and records
        // the pointer beside itself.
        pointerRecord = workDir + "\\pointer.txt";
        savedLongPress = readAll(longPressFile);
        savedArrow = userArrow();
        removeRecord();
    }
    void TearDown() override {
        writeFile(longPressFile, savedLongPress);
        setUserArrow(savedArrow);
        removeRecord();
    }

    // Runs "touchcfg ARGS" through cmd.exe, as an engine's script line runs it, in `folder`
    // (the working folder when none is given); its exit code, with out and err filled.
    DWORD run(const std::string& args, std::string folder = "") {
        if (folder.empty())
            folder = workDir;
        robot::Program cmd("cmd.exe /c \"\"" + touchcfgExe + "\" " + args + " > \"" + workDir +
                               "\\out.txt\" 2> \"" + workDir + "\\err.txt\"\"",
                           folder);
        EXPECT_TRUE(cmd.started());
        EXPECT_TRUE(cmd.waitExit(90000));
        out = readAll(workDir + "\\out.txt");
        err = readAll(workDir + "\\err.txt");
        return cmd.exitCode();
    }

    // Points the simulator at another terminal's state file.
    void useState(const std::string& name) {
        state = workDir + "\\" + name;
        journal = state + ".journal";
        SetEnvironmentVariableA("PADLINK_SIM", state.c_str());
    }

    Strings setCommands(const std::string& pid) {
        return fileLines(journal, "WriteTP " + pid + " 44315f");
    }

    void removeRecord() {
        DeleteFileA(pointerRecord.c_str());
        RemoveDirectoryA(pointerRecord.c_str());
    }

    std::string touchcfgExe, pointerRecord, savedLongPress, savedArrow, out, err;
};

// A path as a JSON string.
std::string jsonPath(const std::string& path) {
    std::string out = "\"";
    for (char c : path)
        out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out + "\"";
}

// The set commands a controller got: the names' hex, "D1_" then "modeopt" and so on.
std::size_t countSets(const Strings& writes) {
    std::size_t n = 0;
    for (const char* name : {"6d6f64656f7074", "6d626d6f64656f7074", "62757a6f7074",
                             "736574656467", "7365746361", "737473736d"})
        for (const std::string& w : writes)
            if (w.find(" 44315f" + std::string(name)) != std::string::npos)
                ++n;
    return n;
}

TEST_F(TouchcfgE2E, ShowPrintsBothControllers) {
    writeFile(state,
              "pid=a000 version=3,9,5 settings=3,17,61,9,0,29,201,7 suspend=1 startup=12 "
              "edge=11 margins=10,20,30,40 comp=1,2,3,4\n"
              "pid=a200 version=4,0,1\n");
    writeFile(longPressFile, "0,2,40960,41472\n");
    EXPECT_EQ(run("show"), 0u) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out,
              "[first] product a000, firmware 3.9.5\r\n"
              "  Touch flags                  3\r\n"
              "  Touch mode                   9\r\n"
              "  Double click area            17\r\n"
              "  Touch beep                   0\r\n"
              "  Beep frequency               29\r\n"
              "  Beep duration                201\r\n"
              "  Firmware mode value 1        61\r\n"
              "  Firmware mode value 2        7\r\n"
              "  Suspend mode                 1\r\n"
              "  Start-up time (min)          12\r\n"
              "  Edge mask                    0x0b (top, left)\r\n"
              "  Top margin                   10\r\n"
              "  Bottom margin                20\r\n"
              "  Left margin                  30\r\n"
              "  Right margin                 40\r\n"
              "  Top compensation             1\r\n"
              "  Bottom compensation          2\r\n"
              "  Left compensation            3\r\n"
              "  Right compensation           4\r\n"
              "[second] product a200, firmware 4.0.1\r\n"
              "  Touch flags                  1\r\n"
              "  Touch mode                   1\r\n"
              "  Double click area            32\r\n"
              "  Touch beep                   1\r\n"
              "  Beep frequency               20\r\n"
              "  Beep duration                50\r\n"
              "  Firmware mode value 1        50\r\n"
              "  Firmware mode value 2        0\r\n"
              "  Edge mask                    0x00 (no edge on)\r\n"
              "  Top margin                   50\r\n"
              "  Bottom margin                50\r\n"
              "  Left margin                  50\r\n"
              "  Right margin                 50\r\n"
              "  Top compensation             50\r\n"
              "  Bottom compensation          50\r\n"
              "  Left compensation            50\r\n"
              "  Right compensation           50\r\n"
              "[terminal] c:\\longtap.ini\r\n"
              "  Touch_to_Calibrate delay     0 (off)\r\n"
              "  Touch_to_RightButton delay   2 s\r\n"
              "  Mouse pointer                shown\r\n"
              "  Pointer recorded for logon   none\r\n"
              "  Desktop user's pointer       unknown: nobody is logged on\r\n");
    EXPECT_EQ(countSets(setCommands("a000")) + countSets(setCommands("a200")), 0u);
}

TEST_F(TouchcfgE2E, ImportMakesASecondTerminalExportTheSameFile) {
    writeFile(state,
              "pid=a000 version=3,9,5 settings=1,17,61,1,0,29,201,7 suspend=1 startup=12 "
              "edge=19 margins=10,20,30,40 comp=1,2,3,4\n"
              "pid=a200 version=4,0,1 settings=3,40,50,1,1,5,99,0 edge=5 margins=9,8,7,6 "
              "comp=5,4,3,2\n");
    writeFile(longPressFile, "0,2,40960,41472\n");
    ASSERT_EQ(run("export a.ini"), 0u) << err;
    EXPECT_EQ(out, "a.ini: written\r\n");

    useState("b.sim");
    writeFile(state, "pid=a000 version=3,9,5\npid=a200 version=4,0,1\n");
    writeFile(longPressFile, "0,0,40960,41472\n");
    ASSERT_EQ(run("export b.ini"), 0u) << err;
    ASSERT_NE(readAll(workDir + "\\b.ini"), readAll(workDir + "\\a.ini"));

    ASSERT_EQ(run("import a.ini"), 0u) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "a000 [first]: written\r\na200 [second]: written\r\n"
                   "longtap.ini, c:\\longtap.ini: 0,2,40960,41472\r\n"
                   "pointer shown at the desktop user's next logon: recorded in " +
                       pointerRecord + "\r\n");
    EXPECT_EQ(countSets(setCommands("a000")), 6u);
    EXPECT_EQ(countSets(setCommands("a200")), 6u);
    // Written as text, as the manager writes them.
    EXPECT_EQ(readAll(longPressFile), "0,2,40960,41472\r\n");
    EXPECT_EQ(readAll(workDir + "\\longtap.ini"), "0,2,40960,41472\r\n");

    ASSERT_EQ(run("export b.ini"), 0u) << err;
    EXPECT_EQ(readAll(workDir + "\\b.ini"), readAll(workDir + "\\a.ini"));
}

TEST_F(TouchcfgE2E, CheckPrintsOneLinePerProblemAndSendsNothing) {
    writeFile(state, "pid=a000\npid=a200\n");
    writeFile(workDir + "\\bad.ini",
              "[first]\r\nbeep_frequency = 256\r\nedge_lef = 1\r\n[second]\r\nbeep = 1\r\n"
              "beep = 0\r\n; end of settings\r\n");
    EXPECT_EQ(run("import --check bad.ini"), 2u);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err,
              "bad.ini:6: beep: key given twice, first on line 5\r\n"
              "bad.ini:2: beep_frequency: 256 is out of range (allowed: 0 to 255)\r\n"
              "bad.ini:3: edge_lef: unknown key in [first]\r\n");
    EXPECT_EQ(fileLines(journal, "WriteTP"), Strings{});
}

TEST_F(TouchcfgE2E, ASecondControllerThatRefusesStopsTheImportWithExit4) {
    writeFile(state, "pid=a000\npid=a200 faults=refuse-open\n");
    writeFile(longPressFile, "0,0,40960,41472\n");
    writeFile(workDir + "\\fleet.ini",
              "[first]\r\nbeep_frequency = 12\r\n[second]\r\nbeep = 0\r\n[terminal]\r\n"
              "right_button_delay = 3\r\n; end of settings\r\n");
    EXPECT_EQ(run("import fleet.ini"), 4u);
    EXPECT_EQ(out, "a000 [first]: written\r\n");
    EXPECT_EQ(err,
              "touchcfg: the controller of [second] could not be opened (no controller of the "
              "family opens); import stopped\r\n"
              "  a000 [first] received D1_modeopt, D1_mbmodeopt, D1_buzopt, D1_setedge, "
              "D1_setca, D1_stssm\r\n"
              "  not written: longtap.ini, c:\\longtap.ini, the pointer\r\n");
    EXPECT_EQ(countSets(setCommands("a000")), 6u);
    EXPECT_EQ(setCommands("a200"), Strings{});
    EXPECT_EQ(readAll(longPressFile), "0,0,40960,41472\n");
}

// An export that cannot be written says so and exits 4. (Wine replaces a read-only file as
// a root user may, so a folder stands where the file would go.)
TEST_F(TouchcfgE2E, ExportToAMissingFolderOrOverAFolderExitsNonZero) {
    writeFile(state, "pid=a000\npid=a200\n");
    EXPECT_EQ(run("export nowhere\\a.ini"), 4u);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "nowhere\\a.ini: not written, cannot be created\r\n");

    const std::string folder = workDir + "\\fleet.ini";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_EQ(run("export fleet.ini"), 4u);
    RemoveDirectoryA(folder.c_str());
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "fleet.ini: not written, cannot be renamed over the old file\r\n");
}

// An export cut short, at a line end or inside a line, is refused before anything is sent,
// also when what is left reads as a sound file.
TEST_F(TouchcfgE2E, AnExportCutShortIsRefusedAndNothingIsSent) {
    writeFile(state,
              "pid=a000 version=3,9,5 settings=3,17,61,9,0,29,201,7 suspend=1 startup=12 "
              "edge=11 margins=10,20,30,40 comp=1,2,3,4\n"
              "pid=a200 version=4,0,1\n");
    writeFile(longPressFile, "0,2,40960,41472\n");
    ASSERT_EQ(run("export a.ini"), 0u) << err;
    const std::string whole = readAll(workDir + "\\a.ini");
    EXPECT_EQ(whole.substr(whole.size() - 23), "\r\n\r\n; end of settings\r\n");

    struct Cut {
        const char* what;
        std::size_t at;
        const char* err;
    };
    const Cut cuts[] = {
        {"at the line end before [second]", whole.find("[second]"),
         "cut.ini:56: file is cut short: its last line is not \"; end of settings\"\r\n"
         "cut.ini:56: [second]: section missing for the controller a200 that is present\r\n"},
        // What is left reads as a sound file: the second's beep duration 5 instead of 50.
        {"inside the second's beep_duration = 50",
         whole.find("beep_duration = 5", whole.find("[second]")) + 17,
         "cut.ini:73: file is cut short: its last line is not \"; end of settings\"\r\n"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        writeFile(workDir + "\\cut.ini", whole.substr(0, c.at));
        DeleteFileA(journal.c_str());
        EXPECT_EQ(run("import cut.ini"), 2u);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(fileLines(journal, "WriteTP"), Strings{});
        EXPECT_EQ(readAll(longPressFile), "0,2,40960,41472\n");
    }
}

// With no shell window nobody is the desktop user: the pointer of a file is recorded beside
// touchcfg for the launcher at the next logon, and touchcfg's own cursor scheme stays as it
// was. show reports the record; a record that cannot be written fails the import.
TEST_F(TouchcfgE2E, WithoutADesktopUserThePointerIsRecordedForTheNextLogon) {
    writeFile(state, "pid=a000 version=3,9,5\n");
    setUserArrow("C:\\my.cur");
    writeFile(workDir + "\\a.ini",
              "[first]\r\n[terminal]\r\ncursor = hidden\r\n; end of settings\r\n");
    ASSERT_EQ(run("import a.ini"), 0u) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out.substr(out.rfind("\r\n", out.size() - 3) + 2),
              "pointer hidden at the desktop user's next logon: recorded in " + pointerRecord +
                  "\r\n");
    EXPECT_EQ(readAll(pointerRecord), "hidden\r\n");
    EXPECT_EQ(userArrow(), "C:\\my.cur");
    EXPECT_EQ(GetFileAttributesA((workDir + "\\cursor.dat").c_str()), INVALID_FILE_ATTRIBUTES);

    ASSERT_EQ(run("show"), 0u) << err;
    EXPECT_EQ(out.substr(out.find("  Mouse pointer")),
              "  Mouse pointer                hidden\r\n"
              "  Pointer recorded for logon   hidden\r\n"
              "  Desktop user's pointer       unknown: nobody is logged on\r\n");

    // (Wine replaces a read-only file as a root user may, so a folder stands in its place.)
    removeRecord();
    ASSERT_TRUE(CreateDirectoryA(pointerRecord.c_str(), nullptr));
    EXPECT_EQ(run("import a.ini"), 4u);
    EXPECT_EQ(err, "touchcfg: " + pointerRecord +
                       ": not written, cannot be renamed over the old file\r\n");
    EXPECT_EQ(userArrow(), "C:\\my.cur");
}

// What an engine's detection and remediation scripts see: verify exits 1 with one line and
// nothing on stderr, import writes, verify then exits 0; a second import sends no set
// command and says so in its JSON.
TEST_F(TouchcfgE2E, VerifyBeforeAndAfterImportAsAnEngineRunsThem) {
    writeFile(state, "pid=a000 version=3,9,5\npid=a200 version=4,0,1\n");
    writeFile(longPressFile, "0,0,40960,41472\n");
    writeFile(workDir + "\\longtap.ini", "0,0,40960,41472\r\n");
    writeFile(workDir + "\\fleet.ini",
              "[first]\r\nbeep_frequency = 12\r\nstartup_time = 9\r\n[second]\r\n"
              "margin_left = 60\r\n[terminal]\r\nright_button_delay = 3\r\n; end of settings\r\n");

    EXPECT_EQ(run("verify fleet.ini"), 1u);
    EXPECT_EQ(out, "drift: 4 values, first [first] beep_frequency 20 -> 12, [first] startup_time "
                   "5 -> 9, [second] margin_left 50 -> 60, [terminal] right_button_delay 0 -> 3"
                   "\r\n");
    EXPECT_EQ(err, "");
    EXPECT_EQ(run("verify --json fleet.ini"), 1u);
    EXPECT_EQ(out.rfind("{\"compliant\":false,\"drift\":4,\"differences\":[{\"section\":\"first\","
                        "\"key\":\"beep_frequency\",\"found\":20,\"wanted\":12},",
                        0),
              0u)
        << out;
    EXPECT_EQ(err, "");
    EXPECT_EQ(countSets(setCommands("a000")) + countSets(setCommands("a200")), 0u);

    ASSERT_EQ(run("import fleet.ini"), 0u) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(countSets(setCommands("a000")), 6u);
    EXPECT_EQ(countSets(setCommands("a200")), 6u);
    EXPECT_EQ(readAll(workDir + "\\longtap.ini"), "0,3,40960,41472\r\n");

    EXPECT_EQ(run("verify fleet.ini"), 0u);
    EXPECT_EQ(out, "compliant\r\n");
    EXPECT_EQ(err, "");

    DeleteFileA(journal.c_str());
    EXPECT_EQ(run("import --json fleet.ini"), 0u);
    EXPECT_EQ(out, "{\"changed\":false,\"controllers\":[{\"section\":\"first\","
                   "\"product\":\"a000\",\"status\":\"unchanged\"},{\"section\":\"second\","
                   "\"product\":\"a200\",\"status\":\"unchanged\"}],\"files\":[{\"path\":" +
                       jsonPath(workDir + "\\longtap.ini") +
                       ",\"status\":\"unchanged\"},{\"path\":\"c:\\\\longtap.ini\",\"status\":"
                       "\"unchanged\"}],\"pointer\":\"unchanged\",\"warnings\":[]}\r\n");
    EXPECT_EQ(err, "");
    EXPECT_EQ(countSets(setCommands("a000")) + countSets(setCommands("a200")), 0u);

    // Failures keep their codes, with the reason on stderr.
    EXPECT_EQ(run("verify missing.ini"), 2u);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "missing.ini: cannot be read\r\n");
    EXPECT_EQ(run("verify"), 64u);
    writeFile(state, "pid=a000 faults=refuse-open\npid=a200 faults=refuse-open\n");
    EXPECT_EQ(run("verify fleet.ini"), 3u);
    EXPECT_EQ(err, "touchcfg: no touch controller found\r\n");
}

// Run as SYSTEM, an engine's current folder is System32: the program still uses the
// library and the long-press file beside itself.
TEST_F(TouchcfgE2E, StartedFromSystem32ItFindsItsOwnFiles) {
    writeFile(state, "pid=a000\npid=a200\n");
    writeFile(longPressFile, "0,0,40960,41472\n");
    writeFile(workDir + "\\fleet.ini", "[first]\r\nbeep = 0\r\n[second]\r\n[terminal]\r\n"
                                       "right_button_delay = 2\r\n; end of settings\r\n");
    const std::string system32 = "C:\\windows\\system32";
    const std::string before = readAll(system32 + "\\longtap.ini");

    ASSERT_EQ(run("import \"" + workDir + "\\fleet.ini\"", system32), 0u) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(countSets(setCommands("a000")), 6u);
    EXPECT_EQ(readAll(workDir + "\\longtap.ini"), "0,2,40960,41472\r\n");
    EXPECT_EQ(readAll(longPressFile), "0,2,40960,41472\r\n");
    EXPECT_EQ(readAll(system32 + "\\longtap.ini"), before);
    EXPECT_EQ(run("verify \"" + workDir + "\\fleet.ini\"", system32), 0u);
    EXPECT_EQ(out, "compliant\r\n");
}

}  // namespace
