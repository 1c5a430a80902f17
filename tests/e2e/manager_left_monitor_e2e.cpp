// touchman.exe on a display whose second monitor, 800 x 600, lies on the left of the
// 1024 x 768 primary (scripts/e2e.sh gives one): the warning about that layout, and the
// layout sent to both controllers once the warning is closed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/e2e/manager_fixture.h"

namespace {

using namespace manager_e2e;

const std::string warningTitle = "Tormalin USB MSR Manager";
const std::string warningText =
    "Attention please! \n\nTouch functions on the 2nd monitor might not work properly. \n"
    "The position of extended display can not higher than \nnor on the left of the main "
    "display. \nPlease leave this program and make adjustments \nin the Control Panel "
    "Display Settings page. ";

class ManagerLeftMonitorE2E : public ManagerE2E {
protected:
    void SetUp() override {
        if (GetSystemMetrics(SM_CMONITORS) < 2 || GetSystemMetrics(SM_XVIRTUALSCREEN) != -800) {
            ASSERT_FALSE(displayPromised("left"))
                << "Wine shows " << GetSystemMetrics(SM_CMONITORS)
                << " monitor(s), the desktop's left edge at "
                << GetSystemMetrics(SM_XVIRTUALSCREEN);
            GTEST_SKIP() << "needs an 800 x 600 monitor on the left of the primary "
                            "(scripts/e2e.sh gives one)";
        }
        ManagerE2E::SetUp();
    }
};

TEST_F(ManagerLeftMonitorE2E, WarnsOfTheMonitorOnTheLeftThenSendsItsNegativePlace) {
    writeFile(state, "pid=a000\npid=a200\n");
    registerSecondTouch(true);
    launch();
    const HWND box = robot::findWindow("#32770", warningTitle, startTimeoutMs, program->id());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(robot::painted(box));
    robot::screenshot("touchman-layout-warning");
    // The warning comes first: nothing of the layout has gone out while it is open.
    EXPECT_TRUE(layoutOf("a000").empty());
    EXPECT_TRUE(layoutOf("a200").empty());
    EXPECT_EQ(robot::dismissBox(warningTitle, robot::defaultTimeoutMs, program->id()),
              warningText);
    form = program->window("TForm1", "", startTimeoutMs);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(robot::settle(form));
    // xleft -800 goes as 0xFC 0xE0, the top 0 as 0x00 0x00.
    const Strings layout = {"b10400", "b20300", "b30320", "b40258", "b5fce0", "b60000"};
    EXPECT_EQ(layoutOf("a000"), layout);
    EXPECT_EQ(layoutOf("a200"), layout);
    finishWith("Button2");
}

}  // namespace
