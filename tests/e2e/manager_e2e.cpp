// touchman.exe under Wine against the stand-in padlink.dll: the robot works its real window,
// and the simulator's journal shows what reached the controllers.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/click_pad.h"
#include "tests/e2e/manager_fixture.h"

namespace {

using namespace manager_e2e;

const std::string distDir = robot::windowsPath(KIT_DIST_DIR);
const std::string stubExe = robot::windowsPath(KIT_BIN_DIR "/touchcal-stub/touchcal.exe");

// The state file gives each controller a firmware version, and the labels show its digits joined:
// 3,9,5 for a000 shows as V.395 on Label12, and 4,0,1 for a200 shows as V.401 on Label11.
TEST_F(ManagerE2E, OpensWithBothTabsAndTheFirmwareOfBoth) {
    writeFile(state, "pid=a000 version=3,9,5\npid=a200 version=4,0,1\n");
    start();
    EXPECT_EQ(robot::text(form), " Tormalin USB Dual-Touch Manager   v1.01");
    const HWND tabs = control("PageControl1");
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(text("TabSheet2"), "1st Touch");
    EXPECT_EQ(text("TabSheet3"), "2nd Touch");
    EXPECT_EQ(text("Label12"), "Firmware:  V.395");
    EXPECT_EQ(text("Label11"), "Firmware:  V.401");
    EXPECT_TRUE(robot::visible(control("Panel1")));
    EXPECT_FALSE(robot::visible(control("Panel2")));

    // The second tab: the tabs are a quarter of the page control wide, less 3, and 30 high.
    RECT r;
    GetClientRect(tabs, &r);
    const int tabWidth = (r.right - r.left) / 4 - 3;
    // Clicking at one and a half tab widths lands in the middle of the second tab, and 15 is half
    // the tab height. For example, a client width of 400 gives tabWidth 97 and a click at x 145.
    robot::clickAt(tabs, tabWidth + tabWidth / 2, 15);
    EXPECT_TRUE(robot::visible(control("Panel2")));
    EXPECT_FALSE(robot::visible(control("Panel1")));
    finishWith("Button2");
}

TEST_F(ManagerE2E, ApplyWritesBothSlotsSixCommands) {
    writeFile(state,
              "pid=a000 version=3,9,5 settings=5,40,51,2,1,30,90,7 suspend=1 startup=9 edge=11 "
              "margins=10,20,30,40 comp=1,2,3,4\n"
              "pid=a200 version=4,0,0\n");
    start();
    // The journal is deleted after the start, so only the writes that Apply makes are counted.
    DeleteFileA(journal.c_str());
    robot::click(control("Button7"));
    const auto sets = [&](const char* pid) {
        Strings blocks;
        for (const std::string& line : fileLines(journal, std::string("WriteTP ") + pid + " "))
            blocks.push_back(line.substr(13));
        return blocks;
    };
    // Waiting for the second controller's sixth write, and then for Button7 to be enabled again,
    // ensures both slots are complete before the journal is compared.
    ASSERT_TRUE(robot::waitUntil([&] { return sets("a200").size() == 6; }, 30000));
    ASSERT_TRUE(robot::waitUntil([&] { return robot::enabled(control("Button7")); }));
    // Each expected block joins three literals: the command name in hex, its values, and zero
    // padding. The padding makes every block 34 hex digits, or 17 bytes. For example, 20 + 8 + 6 =
    // 34 and 18 + 12 + 4 = 34.
    EXPECT_EQ(sets("a000"), (Strings{
                                "44315f6d6f64656f7074" "01283307" "000000",
                                "44315f6d626d6f64656f7074" "02" "00000000",
                                "44315f62757a6f7074" "011e5aa8ff5a" "0000",
                                "44315f73657465646765" "0b0a141e28" "0000",
                                "44315f7365746361" "01020304" "0000000000",
                                "44315f737473736d" "01000009" "0000000000",
                            }));
    // a200's state line gives only a version, so these are the values the manager sends for a
    // controller without stored settings.
    EXPECT_EQ(sets("a200"), (Strings{
                                "44315f6d6f64656f7074" "01203200" "000000",
                                "44315f6d626d6f64656f7074" "01" "00000000",
                                "44315f62757a6f7074" "011432a8aa32" "0000",
                                "44315f73657465646765" "0032323232" "0000",
                                "44315f7365746361" "32323232" "0000000000",
                                "44315f737473736d" "00000005" "0000000000",
                            }));
    finishWith("Button2");
}

// A second controller that refuses its commands: OK names it in one box and keeps the window
// with the edits, and the first controller still gets exactly its six commands.
TEST_F(ManagerE2E, OkWithTheSecondControllerRefusingNamesItAndKeepsTheWindow) {
    // faults=refuse-write makes a200 refuse its writes. a000 has no fault, so any failure shown
    // here belongs to the second controller.
    writeFile(state, "pid=a000\npid=a200 faults=refuse-write\n");
    start();
    robot::click(control("BitBtn5"));  // "Sound Setting"
    // Arrow 0 raises the value, as the 21 read back from Edit1 shows.
    robot::pressArrow(control("UpDown1"), 0);
    ASSERT_EQ(text("Edit1"), "21");
    DeleteFileA(journal.c_str());
    robot::click(control("Button3"));
    // #32770 is the window class of a standard message box. Matching on the program's process id
    // ignores boxes from any other process.
    const HWND box = robot::findWindow("#32770", title, 30000, program->id());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(robot::painted(box));
    robot::screenshot("touchman-apply-refused");
    EXPECT_EQ(robot::dismissBox(title, robot::defaultTimeoutMs, program->id()),
              "Settings not written!\n"
              "2nd Touch (PID A200): the controller refused D1_modeopt; nothing after it was "
              "sent.");
    ASSERT_TRUE(robot::waitUntil([&] { return robot::enabled(control("Button3")); }));
    EXPECT_TRUE(robot::visible(form));
    EXPECT_EQ(text("Edit1"), "21");
    const auto blocks = [&](const char* pid) {
        Strings sent;
        for (const std::string& line : fileLines(journal, std::string("WriteTP ") + pid + " "))
            sent.push_back(line.substr(13));
        return sent;
    };
    // The first controller still gets all six blocks, and the raised frequency appears in its
    // third block.
    EXPECT_EQ(blocks("a000"), (Strings{
                                  "44315f6d6f64656f7074" "01203200" "000000",
                                  "44315f6d626d6f64656f7074" "01" "00000000",
                                  "44315f62757a6f7074" "011532a8b232" "0000",
                                  "44315f73657465646765" "0032323232" "0000",
                                  "44315f7365746361" "32323232" "0000000000",
                                  "44315f737473736d" "00000005" "0000000000",
                              }));
    // The second controller's journal holds only the first command, which it refused. This matches
    // the box's "nothing after it was sent".
    EXPECT_EQ(blocks("a200"), Strings{"44315f6d6f64656f7074" "01203200" "000000"});
    finishWith("Button2");
}

TEST_F(ManagerE2E, TheSoundPanelsUpDownRaisesTheFrequencyThatApplySends) {
    writeFile(state, "pid=a000\npid=a200\n");
    start();
    robot::click(control("BitBtn5"));  // "Sound Setting"
    ASSERT_TRUE(robot::visible(control("Panel5")));
    EXPECT_FALSE(robot::visible(control("Panel1")));
    robot::pressArrow(control("UpDown1"), 0);
    EXPECT_EQ(text("Edit1"), "21");
    // Button13 only returns to the menu. Nothing is written until Button7 is clicked.
    robot::click(control("Button13"));  // "OK" back to the menu
    EXPECT_TRUE(robot::visible(control("Panel1")));

    DeleteFileA(journal.c_str());
    robot::click(control("Button7"));
    // The match uses the command's hex name, so only this one block of a000's six is read.
    const auto buzopt = [&] { return fileLines(journal, "WriteTP a000 44315f62757a6f7074"); };
    ASSERT_TRUE(robot::waitUntil([&] { return !buzopt().empty(); }, 30000));
    // Frequency 21 in byte 10, 21 x 8.5 = 178 in byte 13.
    EXPECT_EQ(buzopt(), Strings{"WriteTP a000 44315f62757a6f7074" "011532a8b232" "0000"});
    // Waiting until Apply ends keeps finishWith from closing the window while writes are still
    // going out.
    ASSERT_TRUE(robot::waitUntil([&] { return robot::enabled(control("Button7")); }, 30000));
    finishWith("Button2");
}

TEST_F(ManagerE2E, ADoubleClickAreaOfZeroBecomes255) {
    writeFile(state, "pid=a000\npid=a200\n");
    start();
    robot::click(control("BitBtn9"));  // "Double Click Area"
    ASSERT_TRUE(robot::visible(control("Panel4")));
    robot::type(control("Edit3"), "0");
    // A typed 0 is replaced by 255, both in the edit and in its up-down control's position.
    EXPECT_EQ(text("Edit3"), "255");
    EXPECT_EQ(robot::upDownPosition(control("UpDown3")), 255);
    finishWith("Button2");
}

TEST_F(ManagerE2E, CancelAfterEditsSendsNothingAndKeepsBothFiles) {
    writeFile(state, "pid=a000\npid=a200\n");
    writeFile(settingsFile, "0,3,40960,41472\n");
    writeFile(workDir + "\\longtap.ini", "0,3,40960,41472\n");
    start();
    // CheckBox8 starts checked with this settings line. The clicks below change both it and the
    // sound frequency before Cancel.
    ASSERT_TRUE(checked("CheckBox8"));
    robot::click(control("CheckBox8"));
    robot::click(control("BitBtn5"));
    robot::pressArrow(control("UpDown1"), 0);
    DeleteFileA(journal.c_str());
    finishWith("Button2");
    // No journal file means no command reached either controller.
    EXPECT_EQ(GetFileAttributesA(journal.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(readAll(settingsFile), "0,3,40960,41472\n");
    // Both files still end in the "\n" the test wrote. Since the manager's own writes end in
    // "\r\n", neither file was rewritten.
    EXPECT_EQ(readAll(workDir + "\\longtap.ini"), "0,3,40960,41472\n");
}

// Apply drives the real launcher, which the manager starts from its own folder (a copy of
// the kit on drive C:, where the launcher, working there, keeps its log), and the hook it
// installs turns a long press in another window into a right click. The launcher lets only
// msgLongPress through its message filter, the one message that comes from below; Wine
// does not separate integrity levels, so what shows here is the filter call it made and
// that each message still does its work.
TEST_F(ManagerE2E, TouchToRightButtonReachesTheFilesTheLauncherAndTheHook) {
    writeFile(state, "pid=a000\npid=a200\n");
    writeFile(settingsFile, "0,0,40960,43008\n");
    // With its own log the manager asks the launcher for one too, which shows its calls.
    writeFile(managerLog, "");
    // Deleting the launcher log leaves only this run's lines for the hook and filter checks.
    DeleteFileA(launcherLog);
    const std::string kit = workDir + "\\kit";
    CreateDirectoryA(kit.c_str(), nullptr);
    // Removing the two files the calibrator leaves makes the wait below depend on this run alone.
    for (const char* f : {"touchcal.args", "touchcal.dir"}) DeleteFileA((kit + "\\" + f).c_str());
    for (const char* f : {"touchman.exe", "padlink.dll", "longtap.exe", "longtap.dll"})
        ASSERT_TRUE(CopyFileA((distDir + "\\" + f).c_str(), (kit + "\\" + f).c_str(), FALSE)) << f;
    ASSERT_TRUE(CopyFileA(stubExe.c_str(), (kit + "\\touchcal.exe").c_str(), FALSE));
    // Starting the manager from the kit folder makes it start the launcher from there too.
    ProgramTest::start(kit + "\\touchman.exe", "", startTimeoutMs);
    robot::click(control("CheckBox8"));
    EXPECT_EQ(text("Edit9"), "2");
    robot::pressArrow(control("UpDown9"), 0);
    EXPECT_EQ(text("Edit9"), "3");
    robot::click(control("Button7"));
    // Button7 enabled again means Apply has finished, so both files and the launcher log can be
    // read.
    ASSERT_TRUE(robot::waitUntil([&] { return robot::enabled(control("Button7")); }, 30000));

    // The value 3 from Edit9 now sits in the second field, and the line ends in "\r\n" as the
    // manager writes it.
    EXPECT_EQ(readAll(settingsFile), "0,3,40960,41472\r\n");
    EXPECT_EQ(readAll(workDir + "\\longtap.ini"), "0,3,40960,41472\r\n");
    ASSERT_TRUE(robot::waitUntil([&] { return !fileLines(launcherLog, " openHook()=").empty(); }));
    Strings calls;
    // Each hook call is cut down to its name, so the check covers only which calls were made and
    // in what order.
    for (const std::string& line : fileLines(launcherLog, " "))
        if (line.find("Hook()=") != std::string::npos)
            calls.push_back(line.substr(0, line.find("()=")));
    EXPECT_EQ(calls, (Strings{" closeHook", " openHook"}));
    EXPECT_EQ(fileLines(launcherLog, " message filter:"),
              Strings{" message filter: 1324 allowed=1, by ChangeWindowMessageFilterEx "});

    // The long press's report starts the calibrator beside the launcher, in that folder.
    HWND launcherForm = FindWindowA(launcherClass, launcherTitle);
    // Posting msgLongPress straight to the launcher window starts the calibrator without a real
    // press.
    ASSERT_TRUE(PostMessageA(launcherForm, msgLongPress, hookWParam, 10));
    // The wait ends once touchcal.dir exists, and then the arguments are read as well.
    ASSERT_TRUE(robot::waitUntil([&] { return !fileLines(kit + "\\touchcal.dir", "").empty(); }));
    EXPECT_EQ(fileLines(kit + "\\touchcal.args", ""),
              Strings{"\"" + kit + "\\touchcal.exe\" -i"});
    EXPECT_EQ(fileLines(kit + "\\touchcal.dir", ""), Strings{kit});

    clickpad::Pad pad;
    ASSERT_TRUE(pad.start(workDir, workDir + "\\clicks.txt"));
    // The pad's own window takes this press, so what it records comes through the hook and not
    // through the message posted above.
    pad.press(3500);
    EXPECT_EQ(pad.recorded(4), clickpad::rightClick);
    finishWith("Button2");
    // The log keeps the command as the manager names it.
    EXPECT_EQ(fileLines(managerLog, " WinExec.ss="), Strings{" WinExec.ss=longtap.exe -v "});
}

// Cancel with no edits at all leaves the journal unwritten.
TEST_F(ManagerE2E, CancelSendsNothing) {
    writeFile(state, "pid=a000\npid=a200\n");
    start();
    DeleteFileA(journal.c_str());
    finishWith("Button2");
    EXPECT_EQ(GetFileAttributesA(journal.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ManagerE2E, BothPrimariesAreRefused) {
    writeFile(state, "pid=a000\npid=a800\npid=a200\n");
    // launch() is used rather than start(), because with a800 present the main window never opens
    // and the error box comes instead.
    launch();
    EXPECT_EQ(robot::dismissBox(title, startTimeoutMs, program->id()),
              "Error: On Board Touch is not disabled!");
    // The exit code can only be read after the wait. Before the process ends it reads
    // STILL_ACTIVE.
    ASSERT_TRUE(program->waitExit());
    EXPECT_EQ(program->exitCode(), 2u);
}

TEST_F(ManagerE2E, AMissingSettingsFileIsCreated) {
    writeFile(state, "pid=a000\n");
    DeleteFileA(settingsFile);
    start();
    // A missing file is written with the line shown here, ending in "\r\n".
    EXPECT_EQ(readAll(settingsFile), "0,0,40960,43008\r\n");
    EXPECT_EQ(GetFileAttributesA("C:\\longtap.xxx"), INVALID_FILE_ATTRIBUTES);
    finishWith("Button2");
}

TEST_F(ManagerE2E, TheCaptionFileWinsOverTheDateStamp) {
    writeFile(state, "pid=a000\n");
    writeFile(workDir + "\\touchman.ini", "My Touch\r\nsecond line\r\n");
    start("-f");
    // Only the first line of touchman.ini becomes the caption, and it replaces the usual title
    // when -f is given.
    EXPECT_EQ(robot::text(form), "My Touch");
    finishWith("Button2");
}

TEST_F(ManagerE2E, InstallDriverIsOfferedOnlyWhenTheSecondTouchLacksItsDriver) {
    const struct {
        bool filter;
        bool installEnabled;
    } cases[] = {{true, false}, {false, true}};
    writeFile(state, "pid=a000\npid=a200\n");
    // Each case rewrites the registry entries, then starts and closes the manager. UpperFilters
    // present means the driver is there, so both install buttons are disabled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter ? "driver present" : "no filter driver");
        // registerSecondTouch(false) deletes UpperFilters, which the previous case had set.
        registerSecondTouch(c.filter);
        start();
        EXPECT_EQ(robot::enabled(control("Button11")), c.installEnabled);
        EXPECT_EQ(robot::enabled(control("BitBtn2")), c.installEnabled);
        EXPECT_TRUE(robot::enabled(control("BitBtn3")));  // "Swap Touch"
        finishWith("Button2");
    }
}

// Wine gives this display one monitor: both resolution updates stop before the controller.
TEST_F(ManagerE2E, OneMonitorSendsNoLayoutToEitherController) {
    ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    writeFile(state, "pid=a000\npid=a200\n");
    writeFile(managerLog, "");
    start();
    // With one monitor, w0 and h0 are the primary's size, and the second monitor's size and place
    // are logged as 0.
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    for (int slot : {0, 1}) {
        // The line for each slot must appear exactly once in the manager's log.
        const std::string line = " in updres(" + std::to_string(slot) + "), tchCnt=2, w0=" +
                                 std::to_string(w) + ", h0=" + std::to_string(h) +
                                 ", w1=0, h1=0, xleft=0, ytop=0 ";
        EXPECT_EQ(fileLines(managerLog, line).size(), 1u) << line;
    }
    // The searched prefix is D1_bucvdi, the layout command that layoutOf reads.
    EXPECT_EQ(readAll(journal).find("WriteTP a000 44315f627563766469"), std::string::npos);
    EXPECT_EQ(readAll(journal).find("WriteTP a200 44315f627563766469"), std::string::npos);
    finishWith("Button2");
}

}  // namespace
