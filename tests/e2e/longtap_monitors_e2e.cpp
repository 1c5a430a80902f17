// longtap.exe and longtap.dll with the real touchcal.exe, on a display whose second monitor,
// 800 x 600, lies on the left of the 1024 x 768 primary (scripts/e2e.sh gives one), with
// two virtual controllers, 0xA000 and 0xA200: a long press on either monitor calibrates
// that monitor's panel. Only there does a press have a place off the primary monitor: on
// the display whose monitors both lie at the origin, the second one's places are the
// primary's too.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/click_pad.h"
#include "tests/e2e/manager_fixture.h"
#include "tests/e2e/program_fixture.h"

namespace {

const std::string distDir = robot::windowsPath(KIT_DIST_DIR);
const char* const settingsFile = "c:\\longtap.ini";
const char* const launcherLog = "c:\\longtap.exe.log";
const std::string targetsTitle = "Tormalin Touch Screen Calibrator";
const std::string launcherTitle = " Tormalin USB Touch Calibrator Auto Launcher  v1.00";

using Strings = std::vector<std::string>;

class LongTapMonitorsE2E : public ProgramTest {
protected:
    void SetUp() override {
        if (GetSystemMetrics(SM_CMONITORS) < 2 || GetSystemMetrics(SM_XVIRTUALSCREEN) != -800) {
            ASSERT_FALSE(manager_e2e::displayPromised("left"))
                << "Wine shows " << GetSystemMetrics(SM_CMONITORS)
                << " monitor(s), the desktop's left edge at "
                << GetSystemMetrics(SM_XVIRTUALSCREEN);
            GTEST_SKIP() << "needs an 800 x 600 monitor on the left of the primary "
                            "(scripts/e2e.sh gives one)";
        }
        prepare("longtap-monitors",
                {"longtap.exe", "longtap.dll", "touchcal.exe", "padlink.dll", "clicks.txt"});
        for (const char* f : {settingsFile, launcherLog}) DeleteFileA(f);
        // The calibrator and its device library lie beside the launcher, as on a terminal.
        for (const char* f : {"longtap.exe", "longtap.dll", "touchcal.exe", "padlink.dll"})
            ASSERT_TRUE(CopyFileA((distDir + "\\" + f).c_str(), (workDir + "\\" + f).c_str(),
                                  FALSE)) << f;
        writeFile(state, "pid=a000\npid=a200\n");
        // Touch_to_Calibrate after 5 s; the manager's line names both controllers.
        writeFile(settingsFile, "5,0,40960,41472\n");
        launch(workDir + "\\longtap.exe", "-v");
        ASSERT_TRUE(robot::waitUntil(
            [&] { return FindWindowA("TForm1", launcherTitle.c_str()) != nullptr; }));
        form = FindWindowA("TForm1", launcherTitle.c_str());
        ASSERT_TRUE(robot::waitUntil(
            [&] { return !fileLines(launcherLog, " openHook()=0").empty(); }));
        ASSERT_TRUE(pad.start(workDir, workDir + "\\clicks.txt"));
    }
    void TearDown() override {
        pad = clickpad::Pad();
        endProgramOf("TAboutBox", targetsTitle);
        if (program && program->exitCode() == STILL_ACTIVE) {
            PostMessageA(form, WM_CLOSE, 0, 0);
            EXPECT_TRUE(program->waitExit());
        }
        program.reset();
        for (const char* f : {settingsFile, launcherLog}) DeleteFileA(f);
    }

    // A press held past the calibrate delay at x, y; the calibrator's target window then.
    HWND longPressAt(int x, int y) {
        EXPECT_TRUE(pad.moveTo(x, y)) << x << "," << y;
        pad.press(5500);
        return robot::findWindow("TAboutBox", targetsTitle, 20000);
    }
    // Where the target window lies once it has taken its monitor; it shows before that.
    std::string placeOnceAt(HWND targets, const std::string& expected) {
        auto place = [&] {
            RECT r{};
            GetWindowRect(targets, &r);
            return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                   std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
        };
        robot::waitUntil([&] { return place() == expected; });
        return place();
    }
    // What the launcher started, by its log.
    Strings starts() { return fileLines(launcherLog, " start "); }
    // How the calibrator chose and opened its controller, by the controllers' journal.
    Strings binding() {
        Strings lines;
        for (const std::string& l : fileLines(journal, ""))
            if (l.rfind("SetID", 0) == 0 || l.rfind("OpenPadlink", 0) == 0) lines.push_back(l);
        return lines;
    }

    clickpad::Pad pad;
};

TEST_F(LongTapMonitorsE2E, APressOnTheSecondMonitorCalibratesTheSecondFamilysController) {
    const HWND targets = longPressAt(-400, 300);
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(starts(), Strings{" start touchcal.exe -i -8 -2 =1 "});
    ASSERT_TRUE(robot::waitUntil([&] { return binding().size() >= 2; }));
    EXPECT_EQ(binding(), (Strings{"SetID 0 a200 0", "OpenPadlink a200 -> 0"}));
    EXPECT_EQ(placeOnceAt(targets, "-800,0 800x600"), "-800,0 800x600");
}

TEST_F(LongTapMonitorsE2E, APressOnThePrimaryMonitorCalibratesTheDefaultController) {
    const HWND targets = longPressAt(500, 400);
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(starts(), Strings{" start touchcal.exe -i =1 "});
    ASSERT_TRUE(robot::waitUntil([&] { return !binding().empty(); }));
    EXPECT_EQ(binding(), Strings{"OpenPadlink a000 -> 0"});
    EXPECT_EQ(placeOnceAt(targets, "0,0 1024x768"), "0,0 1024x768");
    if (robot::painted(targets)) robot::screenshot("longtap-primary-targets");
}

TEST_F(LongTapMonitorsE2E, APressOnASecondMonitorWithoutItsControllerStartsNothing) {
    writeFile(settingsFile, "5,0,40960,0\n");
    EXPECT_TRUE(pad.moveTo(-400, 300));
    pad.press(5500);
    ASSERT_TRUE(robot::waitUntil(
        [&] { return !fileLines(launcherLog, " no controller for x=").empty(); }));
    EXPECT_EQ(fileLines(launcherLog, " no controller for x="),
              Strings{" no controller for x=-400, pid=a000,0 "});
    EXPECT_TRUE(starts().empty());
    EXPECT_EQ(robot::findWindow("TAboutBox", targetsTitle, 2000), nullptr);
    EXPECT_TRUE(binding().empty());
}

}  // namespace
