// The calibrator auto-launcher's logic on the recording host: which messages it acts on,
// the calibrator's command line, the hook at start, the recorded pointer, its library and its
// own log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cursor_hiding.h"
#include "longtap/auto_launcher.h"
#include "platform/testing/fake_host.h"

namespace longtap {
namespace {

// Records, in order, each call the launcher makes into the fake hook library; SetUp clears it and
// some tests clear it again per case.
std::vector<std::string> hookCalls;
// Both fakes return 0, which the verbose log shows as openHook()=0 and closeHook()=0.
int fakeOpenHook() {
    hookCalls.push_back("openHook");
    return 0;
}
int fakeCloseHook() {
    hookCalls.push_back("closeHook");
    return 0;
}

// Each test gets a fresh FakeHost and an empty call record; the hook library exists only once
// addHookLibrary runs, so tests can start the launcher with or without it.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override { hookCalls.clear(); }

    void addHookLibrary() {
        // The library offers exactly the two entries the launcher looks up;
        // ALibraryWithoutBothEntriesIsNotKept registers only one to show both are required.
        host.addLibrary("LONGTAP.DLL", {{"openHook", reinterpret_cast<void*>(fakeOpenHook)},
                                        {"closeHook", reinterpret_cast<void*>(fakeCloseHook)}});
    }
    platform::FakeHost host;
};

// Each case pairs an x with a monitor list and the two product ids, and expects the calibrator
// command or nothing.
TEST(CalibratorCommand, BindsTheSecondFamilyOffThePrimaryMonitor) {
    // One primary monitor covers x 0 to 1023. x=1023 is on it and x=1024 is already off it, so the
    // right edge is exclusive.
    const std::vector<platform::Monitor> one{{0, 0, 1024, 768, true, 1}};
    // The primary is listed second here, so x=500 counts as on the primary by its flag, not by its
    // place in the list. There the products no longer matter, as the {0, 0} case shows.
    const std::vector<platform::Monitor> two{{-1280, 0, 1280, 1024, false, 2},
                                             {0, 0, 1024, 768, true, 1}};
    // With no monitors at all, x=5000 still gets the plain command, so an empty list is treated as
    // all on the primary.
    const std::vector<platform::Monitor> none;
    struct Case {
        long x;
        const std::vector<platform::Monitor>* monitors;
        LongPressProducts products;
        const char* command;  // nullptr: nothing starts
    };
    // Off the primary the extended command needs a second-family product in either slot: 0xA200
    // and 0xAA00 qualify, while 0xA000, 0xA800 and 0 do not. Without one nothing starts.
    const Case cases[] = {
        {0, &one, {0xA000, 0xA200}, "touchcal.exe -i"},
        {1023, &one, {0xA000, 0xA200}, "touchcal.exe -i"},
        {500, &two, {0xA000, 0xA200}, "touchcal.exe -i"},
        {500, &two, {0, 0}, "touchcal.exe -i"},
        {5000, &none, {0, 0}, "touchcal.exe -i"},
        {1024, &one, {0xA000, 0xA200}, "touchcal.exe -i -8 -2"},
        {-1, &one, {0xA800, 0xAA00}, "touchcal.exe -i -8 -2"},
        {-5, &two, {0xA200, 0}, "touchcal.exe -i -8 -2"},
        {1024, &one, {0xA000, 0xA800}, nullptr},
        {-5, &two, {0xA000, 0}, nullptr},
        {1024, &one, {0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<std::string> command = calibratorCommand(c.x, *c.monitors, c.products);
        if (c.command)
            EXPECT_EQ(command, std::optional<std::string>(c.command)) << c.x;
        else
            EXPECT_EQ(command, std::nullopt) << c.x << " " << c.products.pid1;
    }
}

// Zero first and second settings fields keep begin() from installing the hook, so the open and
// close seen later come only from messages 1124 and 1224.
TEST_F(LauncherTest, ActsOnTheThreeMessagesWithTheirWParamOnly) {
    host.setProgramPath("D:\\Touch Kit\\longtap.exe");
    addHookLibrary();
    host.setMonitors({{0, 0, 1024, 768, true, 1}, {1024, 0, 800, 600, false, 2}});
    // The third and fourth fields are the two product ids in decimal: 40960 is 0xA000 and 41472 is
    // 0xA200. That lets x=1500 on the second monitor get the extended command.
    host.writeFile("c:\\longtap.ini", "0,0,40960,41472\n");
    Launcher launcher("");
    launcher.begin();
    ASSERT_TRUE(hookCalls.empty());

    launcher.onMessage(1124, 4660, 0);
    launcher.onMessage(1224, 4660, 0);
    // x=200 falls on the primary (0 to 1023) and starts the plain command; x=1500 falls on the
    // 800-wide display at 1024 and starts the extended one.
    launcher.onMessage(1324, 4660, 200);
    launcher.onMessage(1324, 4660, 1500);
    // A 64-bit poster sign-extends a negative x; the launcher reads the low 32 bits.
    launcher.onMessage(1324, 4660, static_cast<std::intptr_t>(0xFFFFFFFFu));
    // The same three messages with a wParam other than 4660 are ignored, as is message 1500, so
    // the expected lists gain nothing here.
    for (unsigned msg : {1124u, 1224u, 1324u})
        launcher.onMessage(msg, 0x1235, 0);
    launcher.onMessage(1500, 4660, 0);

    EXPECT_EQ(hookCalls, (std::vector<std::string>{"openHook", "closeHook"}));
    // The library is loaded once, from the launcher's own folder, though open and close both ran.
    EXPECT_EQ(host.loads(), std::vector<std::string>{"D:\\Touch Kit\\longtap.dll"});
    // The calibrator beside the launcher, in its own folder, whatever the current one.
    const std::string calibrator = "\"D:\\Touch Kit\\touchcal.exe\" -i";
    EXPECT_EQ(host.runs(), (std::vector<platform::RunCall>{
                               {calibrator, platform::showShow, "D:\\Touch Kit"},
                               {calibrator + " -8 -2", platform::showShow, "D:\\Touch Kit"},
                               {calibrator + " -8 -2", platform::showShow, "D:\\Touch Kit"}}));
    EXPECT_TRUE(host.beeps().empty());
}

// One launcher handles every case while the settings file is removed and rewritten between
// messages, so differing results show it reads the file at each 1324 rather than at begin().
TEST_F(LauncherTest, ReadsTheControllersAtEachPressAndBeepsForADisplayWithoutOne) {
    // With no program path set, the expected commands run from C:\TOUCH.
    host.setMonitors({{0, 0, 1024, 768, true, 1}, {1024, 0, 800, 600, false, 2}});
    Launcher launcher("");
    launcher.begin();
    struct Case {
        const char* settings;  // nullptr: no file
        long x;
        const char* start;  // nullptr: a beep instead
    };
    // At x=1500 only the second display is hit. 43008 (0xA800) beside 0xA000 gives a beep, while
    // 41472 (0xA200) or 43520 (0xAA00) in either slot starts the calibrator. A line with two
    // fields, or no file, leaves no ids and beeps. x=20 starts the plain command on the primary
    // with no file at all.
    const Case cases[] = {
        {"5,2,40960,43008\n", 1500, nullptr},
        {"5,2,40960,41472\n", 1500, "\"C:\\TOUCH\\touchcal.exe\" -i -8 -2"},
        {"5,2,43520,40960\n", 1500, "\"C:\\TOUCH\\touchcal.exe\" -i -8 -2"},
        {"5,2\n", 1500, nullptr},
        {nullptr, 1500, nullptr},
        {nullptr, 20, "\"C:\\TOUCH\\touchcal.exe\" -i"},
    };
    for (const Case& c : cases) {
        host.removeFile("c:\\longtap.ini");
        if (c.settings) host.writeFile("c:\\longtap.ini", c.settings);
        // mark() lets runs and beeps be read from this press on, ignoring earlier cases.
        const std::size_t mark = host.mark();
        launcher.onMessage(1324, 4660, c.x);
        const char* label = c.settings ? c.settings : "no file";
        if (c.start) {
            EXPECT_EQ(host.runs(mark), (std::vector<platform::RunCall>{
                                           {c.start, platform::showShow, "C:\\TOUCH"}}))
                << label;
            EXPECT_TRUE(host.beeps(mark).empty()) << label;
        } else {
            EXPECT_TRUE(host.runs(mark).empty()) << label;
            // A beep is the only sign given for a display without a controller: exactly one is
            // recorded and no program runs.
            EXPECT_EQ(host.beeps(mark), (std::vector<platform::BeepCall>{{500, 100}})) << label;
        }
    }
}

// Each case builds a new launcher, so only begin() can produce the call. The hook opens when the
// first or second field is nonzero, and not when both are zero or only one field is given.
TEST_F(LauncherTest, InstallsAtStartWhenTheSettingsHaveADelayOn) {
    // A valid line plus 300 spaces, 316 bytes in all: the content that installs in the second case
    // installs nothing here, because the size makes it read as no file.
    const std::string oversized = "0,2,40960,43008\n" + std::string(300, ' ');
    struct Case {
        const char* settings;  // nullptr: no file
        bool installs;
    };
    const Case cases[] = {
        {"0,0,40960,43008\n", false}, {"0,2,40960,43008\n", true}, {"5,0\n", true},
        {"3,0\n", true},  // the hook library reads 3 as 5
        {"0\n", false},   {nullptr, false},
        {oversized.c_str(), false},  // a file too large reads as none
    };
    addHookLibrary();
    for (const Case& c : cases) {
        hookCalls.clear();
        host.removeFile("c:\\longtap.ini");
        if (c.settings) host.writeFile("c:\\longtap.ini", c.settings);
        Launcher launcher("");
        launcher.begin();
        EXPECT_EQ(hookCalls, c.installs ? std::vector<std::string>{"openHook"}
                                        : std::vector<std::string>{})
            << (c.settings ? c.settings : "no file");
    }
    // Starting never launches the calibrator; that only follows message 1324.
    EXPECT_TRUE(host.runs().empty());
}

// alone() is false only when a window matches both the class TForm1 and the exact title; a longer
// title, or another class with that title, does not count.
TEST_F(LauncherTest, ASecondLauncherSeesTheFirstByItsWindow) {
    EXPECT_TRUE(Launcher::alone());
    host.addWindow("TForm1", " Tormalin USB Touch Calibrator Auto Launcher  v1.00.8");
    EXPECT_TRUE(Launcher::alone());
    host.addWindow("Button", " Tormalin USB Touch Calibrator Auto Launcher  v1.00");
    EXPECT_TRUE(Launcher::alone());
    host.addWindow("TForm1", " Tormalin USB Touch Calibrator Auto Launcher  v1.00");
    EXPECT_FALSE(Launcher::alone());
}

// No library exists at begin(), so the first 1124 does nothing, and the launcher loads it on the
// next 1124 instead of giving up.
TEST_F(LauncherTest, BindsALibraryInstalledAfterItsStartAndFreesItAtTheEnd) {
    {
        Launcher launcher("");
        launcher.begin();
        launcher.onMessage(1124, 4660, 0);
        EXPECT_TRUE(hookCalls.empty());
        addHookLibrary();
        launcher.onMessage(1124, 4660, 0);
        launcher.onMessage(1224, 4660, 0);
        // 1124 then 1224 leave the library loaded; it is freed only when the launcher is destroyed
        // at the closing brace.
        EXPECT_EQ(host.openLibraries(), 1);
    }
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"openHook", "closeHook"}));
    EXPECT_EQ(host.openLibraries(), 0);
}

// The first launcher closes its hook itself with 1224 and gets no second closeHook on destruction;
// the second still holds its hook at its end, so its destructor closes it.
TEST_F(LauncherTest, RemovesAHookItStillHoldsWhenItEnds) {
    addHookLibrary();
    {
        Launcher launcher("");
        launcher.begin();
        launcher.onMessage(1124, 4660, 0);
        launcher.onMessage(1224, 4660, 0);
    }
    {
        Launcher launcher("");
        launcher.begin();
        launcher.onMessage(1124, 4660, 0);
    }
    EXPECT_EQ(hookCalls,
              (std::vector<std::string>{"openHook", "closeHook", "openHook", "closeHook"}));
}

// With only openHook present the library is unloaded again and openHook is never called.
TEST_F(LauncherTest, ALibraryWithoutBothEntriesIsNotKept) {
    host.addLibrary("longtap.dll", {{"openHook", reinterpret_cast<void*>(fakeOpenHook)}});
    Launcher launcher("");
    launcher.begin();
    launcher.onMessage(1124, 4660, 0);
    EXPECT_TRUE(hookCalls.empty());
    EXPECT_EQ(host.openLibraries(), 0);
}

TEST_F(LauncherTest, VerboseFlagWritesALogOfItsOwn) {
    addHookLibrary();
    // A nonzero second field, so begin() installs the hook and the log records load, settings and
    // openHook before any message.
    host.writeFile("c:\\longtap.ini", "0,2,40960,43008\n");
    {
        Launcher quiet("");
        quiet.begin();
    }
    // Without -v in the command line no log file is created at all.
    EXPECT_FALSE(host.fileExists(launcherLog));
    {
        Launcher launcher("longtap.exe -v");
        launcher.begin();
        launcher.onMessage(1324, 4660, 10);
        // x=-10 is left of the only primary, and the settings name 0xA000 and 0xA800, neither in
        // the second family, so the log notes no controller instead of a start.
        launcher.onMessage(1324, 4660, -10);
    }
    // Lines appear in call order; the header carries the program name and the host's clock, and
    // the log ends with two blank lines after closeHook().
    EXPECT_EQ(host.readFile(launcherLog),
              " ------ longtap.exe ------ Mon Jan 05 09:07:03 2015\n"
              " LoadLibrary(longtap.dll)=0x10000000, openHook=1, closeHook=1 \n"
              " c:\\longtap.ini: dly=0, dlz=2 \n"
              " openHook()=0 \n"
              " msg=1324, lParam=10 \n"
              " start touchcal.exe -i =1 \n"
              " msg=1324, lParam=-10 \n"
              " no controller for x=-10, pid=a000,a800 \n"
              " closeHook()=0 \n"
              "\n\n");
}


// The Run entry starts the launcher at each logon in whatever folder the shell picks; the
// record, cursor.dat and the cursors are read beside the launcher. Only a user in the other
// state is changed, and the record stays for the next user who logs on.
TEST(LauncherPointer, BringsTheUserToTheRecordedStateAtStart) {
    // The kit folder differs from the current directory set below, so expectations on files under
    // kit show the launcher resolves its files from its own path.
    const char* const kit = "D:\\Touch Kit\\";
    const char* const cursors = "Control Panel\\Cursors";
    // The Arrow value that marks the pointer as hidden; a user whose Arrow equals it counts as
    // hidden.
    const std::string hidden = hiddenArrow;
    struct Case {
        const char* what;
        std::optional<std::string> record;
        std::string arrowBefore;
        std::optional<std::string> arrowAfter;  // none: the value was removed
        std::string savedAfter;                 // cursor.dat beside the launcher
        const char* cursorLoaded;               // nullptr: the system cursors stay
    };
    // Only exactly hidden or shown, optionally followed by one line ending, is a record. Letter
    // case, a second word, two line endings, and an oversized or empty file all change nothing.
    // Hiding saves the user's Arrow into cursor.dat and loads null.cur; showing restores Arrow
    // from cursor.dat and loads arrow_m.cur.
    const Case cases[] = {
        {"hidden, user shown", "hidden\r\n", "C:\\my.cur", hidden, "C:\\my.cur", "null.cur"},
        {"hidden, user hidden", "hidden\r\n", hidden, hidden, "C:\\old.cur", nullptr},
        {"shown, user hidden", "shown\n", hidden, "C:\\old.cur", "C:\\old.cur", "arrow_m.cur"},
        {"shown, user shown", "shown", "C:\\my.cur", "C:\\my.cur", "C:\\old.cur", nullptr},
        {"no record", std::nullopt, "C:\\my.cur", "C:\\my.cur", "C:\\old.cur", nullptr},
        {"letter case", "Hidden\r\n", "C:\\my.cur", "C:\\my.cur", "C:\\old.cur", nullptr},
        {"a second word", "hidden now", "C:\\my.cur", "C:\\my.cur", "C:\\old.cur", nullptr},
        {"two line ends", "shown\r\n\r\n", hidden, hidden, "C:\\old.cur", nullptr},
        {"oversized", std::string(5000, 'x'), hidden, hidden, "C:\\old.cur", nullptr},
        {"empty", "", hidden, hidden, "C:\\old.cur", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host per case, so registry values, files and cursor calls cannot leak between
        // cases.
        platform::FakeHost host;
        host.setProgramPath(std::string(kit) + "longtap.exe");
        host.setCurrentDirectory("C:\\WINDOWS\\system32");
        for (const char* file : {"null.cur", "arrow_m.cur"})
            host.writeFile(std::string(kit) + file, "cursor");
        host.writeFile(std::string(kit) + "cursor.dat", "C:\\old.cur");
        if (c.record)
            host.writeFile(std::string(kit) + "pointer.txt", *c.record);
        host.setRegString(platform::RegRoot::CurrentUser, cursors, "Arrow", c.arrowBefore);

        Launcher launcher("");
        launcher.begin();
        EXPECT_EQ(host.regString(platform::RegRoot::CurrentUser, cursors, "Arrow"), c.arrowAfter);
        EXPECT_EQ(host.readFile(std::string(kit) + "cursor.dat"), c.savedAfter);
        // The record is never rewritten or removed, so the next user to log on is brought to the
        // same state.
        EXPECT_EQ(host.readFile(std::string(kit) + "pointer.txt"), c.record.value_or(""));
        // Nothing may be written into the current directory.
        EXPECT_EQ(host.fileExists("C:\\WINDOWS\\system32\\cursor.dat"), false);
        const std::vector<platform::SystemCursorCall> replaced = host.systemCursors();
        if (!c.cursorLoaded) {
            EXPECT_EQ(replaced.size(), 0u);
            continue;
        }
        // When a cursor is loaded all 16 system cursors are replaced; the first is checked to come
        // from the kit folder.
        ASSERT_EQ(replaced.size(), 16u);
        EXPECT_EQ(host.cursorFile(replaced[0].cursor), std::string(kit) + c.cursorLoaded);
    }
}

}  // namespace
}  // namespace longtap
