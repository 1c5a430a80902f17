// touchman.exe on a display of two monitors, 1024 x 768 and 800 x 600 (Wine places both at
// the desktop's origin): the layout sent to both controllers, and the driver install that
// the start offers for a second controller without its driver.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/manager_fixture.h"

namespace {

using namespace manager_e2e;

class ManagerMonitorsE2E : public ManagerE2E {
protected:
    void SetUp() override {
        if (GetSystemMetrics(SM_CMONITORS) < 2) {
            ASSERT_FALSE(displayPromised("two")) << "Wine shows one monitor of the two";
            GTEST_SKIP() << "needs a display of two monitors (scripts/e2e.sh gives one)";
        }
        ManagerE2E::SetUp();
    }
};

TEST_F(ManagerMonitorsE2E, BothControllersLearnTheSizesAndTheOtherMonitorsPlace) {
    writeFile(state, "pid=a000\npid=a200\n");
    registerSecondTouch(true);
    start();
    const Strings layout = {"b10400", "b20300", "b30320", "b40258", "b50000", "b60000"};
    EXPECT_EQ(layoutOf("a000"), layout);
    EXPECT_EQ(layoutOf("a200"), layout);
    finishWith("Button2");
}

TEST_F(ManagerMonitorsE2E, TheInstallAskedForRunsTheScriptAndTheWaitEndsWhenItsTokenGoes) {
    writeFile(state, "pid=a000\npid=a200\n");
    registerSecondTouch(false);
    // A copy of the manager with the script beside it, where it is run and where it deletes
    // the token: a real script for Wine's cmd.exe, about three seconds of work.
    const std::string kit = workDir + "\\kit";
    CreateDirectoryA(kit.c_str(), nullptr);
    const std::string dist = robot::windowsPath(KIT_DIST_DIR);
    for (const char* f : {"touchman.exe", "padlink.dll"})
        ASSERT_TRUE(CopyFileA((dist + "\\" + f).c_str(), (kit + "\\" + f).c_str(), FALSE)) << f;
    const std::string token = kit + "\\tormalin.tok";
    DeleteFileA(token.c_str());
    writeFile(kit + "\\inst2.bat",
              "@echo off\r\nping -n 4 127.0.0.1 >nul\r\ndel tormalin.tok\r\n");
    ProgramTest::launch(kit + "\\touchman.exe", "");
    const HWND question = robot::findWindow("#32770", title, startTimeoutMs, program->id());
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(robot::painted(question));
    robot::screenshot("touchman-install-question");
    using Clock = std::chrono::steady_clock;
    EXPECT_EQ(robot::dismissBox(title, robot::defaultTimeoutMs, program->id()),
              "Do you want to install the secondary touch screen driver? \n"
              "If you are not sure, press No.");
    const auto yes = Clock::now();
    ASSERT_TRUE(robot::waitUntil(
        [&] { return GetFileAttributesA(token.c_str()) == INVALID_FILE_ATTRIBUTES; }, 20000));
    const auto gone = Clock::now();
    form = program->window("TForm1", "", 20000);
    ASSERT_NE(form, nullptr);
    const auto shown = Clock::now();
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const auto ms = [](auto d) { return duration_cast<milliseconds>(d).count(); };
    // The script's own three seconds, and the window well before the 20 s the wait allows.
    EXPECT_GE(ms(gone - yes), 2500);
    EXPECT_LT(ms(shown - yes), 15000);
    std::printf("token deleted %lld ms after Yes, window %lld ms after that\n",
                static_cast<long long>(ms(gone - yes)), static_cast<long long>(ms(shown - gone)));
    ASSERT_TRUE(robot::settle(form));
    EXPECT_TRUE(robot::enabled(control("Button11")));
    finishWith("Button2");
}

}  // namespace
