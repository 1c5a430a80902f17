// The fake host's virtual time, scripted message boxes, registry tree, libraries, windows
// and the event record.
#include <gtest/gtest.h>

#include "platform/testing/fake_host.h"

using namespace platform;

// pause adds its milliseconds to tickCount. now() moves only when the summed milliseconds cross
// whole seconds: 800 gives no change, 800 + 200 = 1000 gives +1, and 60000 more gives +61 in all.
// tickCount goes 5000 + 800 + 200 + 60000 = 66000.
TEST(PlatformFakeTime, PauseAdvancesTheClocksWithoutSleeping) {
    FakeHost fake;
    fake.setTickCount(5000);
    fake.setNow(FakeHost::calendarTime(2015, 1, 5, 9, 7, 3));
    std::time_t start = fake.now();

    fake.pause(800);
    EXPECT_EQ(fake.tickCount(), 5800u);
    EXPECT_EQ(fake.now(), start);  // less than a second so far
    fake.pause(200);
    EXPECT_EQ(fake.now(), start + 1);
    fake.pause(60000);
    EXPECT_EQ(fake.tickCount(), 66000u);
    EXPECT_EQ(fake.now(), start + 61);
    EXPECT_EQ(fake.pauses(), (std::vector<unsigned>{800, 200, 60000}));
}

TEST(PlatformFakeTime, CtimeTextOfCalendarTimes) {
    FakeHost fake;
    struct Case {
        int y, mo, d, h, mi, s;
        const char* text;
    };
    // Each text ends in a newline and shows the day of the month with two digits, zero-padded.
    const Case cases[] = {
        {2015, 1, 5, 9, 7, 3, "Mon Jan 05 09:07:03 2015\n"},
        {2000, 2, 29, 23, 59, 59, "Tue Feb 29 23:59:59 2000\n"},
        {1999, 12, 31, 0, 0, 0, "Fri Dec 31 00:00:00 1999\n"},
        {1970, 1, 1, 0, 0, 0, "Thu Jan 01 00:00:00 1970\n"},
        {2024, 3, 10, 12, 30, 0, "Sun Mar 10 12:30:00 2024\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fake.ctimeText(FakeHost::calendarTime(c.y, c.mo, c.d, c.h, c.mi, c.s)), c.text);
    // A new fake's now() is the same instant as the first case.
    EXPECT_EQ(fake.ctimeText(fake.now()), "Mon Jan 05 09:07:03 2015\n");
}

TEST(PlatformFakeTime, ScheduledActionRunsInThePauseThatReachesIt) {
    FakeHost fake;
    fake.writeFile("tormalin.tok", " --- \n");
    // The action is due 3000 ms after scheduling. It runs during the sixth 500 ms pause, so the
    // loop stops after six waits.
    fake.schedule(3000, [&] { fake.removeFile("tormalin.tok"); });
    int waits = 0;
    while (fake.fileExists("tormalin.tok") && waits < 40) {
        fake.pause(500);
        ++waits;
    }
    EXPECT_EQ(waits, 6);
}

TEST(PlatformFakeBoxes, AnswersComeFromTheQueueThenTheFirstButton) {
    FakeHost fake;
    // Queued answers are used in order. When the queue is empty, the box's first button is the
    // answer: Yes for a Yes/No box, Ok for an Ok box.
    fake.answerBoxes({answerNo, answerCancel});
    EXPECT_EQ(fake.messageBox("Install?", "T", boxYesNo), answerNo);
    EXPECT_EQ(fake.messageBox("Go on?", "T", boxOkCancel), answerCancel);
    EXPECT_EQ(fake.messageBox("Again?", "T", boxYesNo | boxIconError), answerYes);
    EXPECT_EQ(fake.messageBox("Touch PID Error!", "Tormalin USB Dual Touch Manager", boxOk),
              answerOk);
    // Every box is recorded with its text, caption, buttons and the answer given.
    ASSERT_EQ(fake.boxes().size(), 4u);
    EXPECT_EQ(fake.boxes().back(),
              (BoxCall{"Touch PID Error!", "Tormalin USB Dual Touch Manager", boxOk, answerOk}));
}

TEST(PlatformFakeRegistry, KeysAndValuesAreCaseInsensitiveAndTyped) {
    FakeHost fake;
    const std::string enumKey = "SYSTEM\\CurrentControlSet\\Services\\hidusb\\Enum";
    fake.setRegString(RegRoot::LocalMachine, enumKey, "0", "USB\\VID_7B94&PID_A000\\6&1A2B&0&1");
    fake.setRegInt(RegRoot::LocalMachine, enumKey, "Count", 1);
    fake.setRegString(RegRoot::LocalMachine, enumKey, "1", "USB\\X", RegType::MultiString);

    // The key exists only under LocalMachine. Opening it under CurrentUser gives nullptr and
    // lastError 2.
    EXPECT_EQ(fake.openKey(RegRoot::CurrentUser, enumKey, false), nullptr);
    EXPECT_EQ(fake.lastError(), 2);
    auto key = fake.openKey(RegRoot::LocalMachine, "system\\currentcontrolset\\SERVICES\\HidUsb\\enum", false);
    ASSERT_NE(key, nullptr);
    // Value names come back in the order they were set, with the case they were given.
    EXPECT_EQ(key->valueNames(), (std::vector<std::string>{"0", "Count", "1"}));
    EXPECT_EQ(key->valueType("COUNT"), RegType::Dword);
    EXPECT_EQ(key->valueType("1"), RegType::MultiString);
    EXPECT_EQ(key->valueType("none"), RegType::None);

    std::string text;
    std::int32_t number = 0;
    EXPECT_TRUE(key->readString("0", text));
    EXPECT_EQ(text, "USB\\VID_7B94&PID_A000\\6&1A2B&0&1");
    // Reads are typed. readString refuses the Dword and the multi-string, and readInt refuses the
    // string. Value names match without regard to case.
    EXPECT_FALSE(key->readString("Count", text));
    EXPECT_FALSE(key->readString("1", text));
    EXPECT_FALSE(key->readInt("0", number));
    EXPECT_TRUE(key->readInt("count", number));
    EXPECT_EQ(number, 1);
    // A key opened for reading refuses writes and sets lastError to 5.
    EXPECT_FALSE(key->writeString("x", "y"));  // opened for reading
    EXPECT_EQ(fake.lastError(), 5);
}

TEST(PlatformFakeRegistry, WritesCreateKeysAndAreRecorded) {
    FakeHost fake;
    const std::string cursors = "Control Panel\\Cursors";
    // With create false, a missing key is not made, so the open gives nullptr.
    EXPECT_EQ(fake.openKey(RegRoot::CurrentUser, cursors, true, false), nullptr);
    std::size_t mark = fake.mark();
    {
        auto key = fake.openKey(RegRoot::CurrentUser, cursors, true);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->writeString("Arrow", "%SYSTEMROOT%\\Cursors\\null.cur"));
        EXPECT_TRUE(key->writeInt("Scheme Source", 2));
        EXPECT_TRUE(key->deleteValue("scheme source"));
        EXPECT_FALSE(key->deleteValue("Scheme Source"));
        EXPECT_EQ(fake.lastError(), 2);
    }
    // The event record keeps the value name as it was given to deleteValue, here in lowercase. The
    // second delete fails with lastError 2 and adds no event.
    EXPECT_EQ(fake.events(mark),
              (std::vector<std::string>{
                  "reg create HKCU\\Control Panel\\Cursors",
                  "reg set HKCU\\Control Panel\\Cursors\\Arrow '%SYSTEMROOT%\\Cursors\\null.cur'",
                  "reg set HKCU\\Control Panel\\Cursors\\Scheme Source 2",
                  "reg delete HKCU\\Control Panel\\Cursors\\scheme source"}));
    EXPECT_EQ(fake.regString(RegRoot::CurrentUser, "CONTROL PANEL\\cursors", "arrow"),
              "%SYSTEMROOT%\\Cursors\\null.cur");
    EXPECT_FALSE(fake.regInt(RegRoot::CurrentUser, cursors, "Scheme Source").has_value());

    // While registry writes are refused, opening for writing fails with 5, but opening for reading
    // still works.
    fake.refuseRegistryWrites();
    EXPECT_EQ(fake.openKey(RegRoot::CurrentUser, cursors, true), nullptr);
    EXPECT_EQ(fake.lastError(), 5);
    EXPECT_NE(fake.openKey(RegRoot::CurrentUser, cursors, false), nullptr);
}

namespace {
// Its address serves as the library's exported entry, so the test can compare the pointers.
int openPadlink() { return 0; }
}  // namespace

TEST(PlatformFakeLibraries, LoadsByFullPathBesideTheProgramAndCountsWhatIsStillLoaded) {
    FakeHost fake;
    fake.addLibrary("padlink.dll", {{"OpenPadlink", reinterpret_cast<void*>(&openPadlink)}});
    fake.addLibrary("D:\\LIB\\osassist.dll", {});
    // A bare name loads nothing. A library registered by bare name loads only by its full path
    // beside the program, C:\TOUCH, and the letter case of that path does not matter.
    EXPECT_EQ(fake.loadLibrary("padlink.dll"), 0u);  // no folder is searched
    LibHandle first = fake.loadLibrary("C:\\TOUCH\\PADLINK.DLL");
    LibHandle second = fake.loadLibrary("c:\\touch\\padlink.dll");
    ASSERT_NE(first, 0u);
    // Loading the same library twice gives the same handle, but each load counts. So openLibraries
    // is 3: two loads of padlink and one of osassist.
    EXPECT_EQ(first, second);
    EXPECT_EQ(fake.procAddress(first, "OpenPadlink"), reinterpret_cast<void*>(&openPadlink));
    // Entry names must match the letter case exactly.
    EXPECT_EQ(fake.procAddress(first, "openpadlink"), nullptr);  // entries are case-sensitive
    EXPECT_EQ(fake.procAddress(first, "WriteTP"), nullptr);
    EXPECT_EQ(fake.loadLibrary("C:\\TOUCH\\osassist.dll"), 0u);
    EXPECT_NE(fake.loadLibrary("D:\\LIB\\osassist.dll"), 0u);
    EXPECT_EQ(fake.openLibraries(), 3);
    fake.freeLibrary(first);
    fake.freeLibrary(second);
    EXPECT_EQ(fake.openLibraries(), 1);
    // Failed loads are recorded too. Frees are recorded under the library's registered name.
    EXPECT_EQ(fake.loads(), (std::vector<std::string>{
                                "padlink.dll", "C:\\TOUCH\\PADLINK.DLL", "c:\\touch\\padlink.dll",
                                "C:\\TOUCH\\osassist.dll", "D:\\LIB\\osassist.dll"}));
    EXPECT_EQ(fake.frees(), (std::vector<std::string>{"padlink.dll", "padlink.dll"}));
}

TEST(PlatformFakeWindows, StartedProgramsMayOpenTheWindowsThatGetThePosts) {
    FakeHost fake;
    const std::string title = " Tormalin USB Touch Calibrator Auto Launcher  v1.00";
    EXPECT_EQ(fake.findWindow("TForm1", title), 0u);
    // The run hook lets a started program open a window, as the real program would.
    fake.onRun = [&](const std::string& commandLine, int) {
        if (commandLine.rfind("longtap.exe", 0) == 0) fake.addWindow("TForm1", title);
        return true;
    };
    std::size_t mark = fake.mark();
    EXPECT_TRUE(fake.run("longtap.exe -v", showHidden, "C:\\TOUCH", RunAs::desktopUser));
    fake.pause(2000);
    WindowRef launcher = fake.findWindow("TForm1", title);
    ASSERT_NE(launcher, 0u);
    // An empty class name matches any class.
    EXPECT_EQ(fake.findWindow("", title), launcher);
    EXPECT_EQ(fake.findWindow("TForm2", title), 0u);
    EXPECT_TRUE(fake.postMessage(launcher, 1224, 4660, 0));
    fake.removeWindow(launcher);
    // A post to a removed window fails but is still recorded.
    EXPECT_FALSE(fake.postMessage(launcher, 1124, 4660, 0));
    fake.beep(500, 300);

    EXPECT_EQ(fake.runs(mark), (std::vector<RunCall>{
                                   {"longtap.exe -v", showHidden, "C:\\TOUCH", RunAs::desktopUser}}));
    EXPECT_EQ(fake.posts(mark), (std::vector<PostCall>{{launcher, 1224, 4660, 0},
                                                       {launcher, 1124, 4660, 0}}));
    EXPECT_EQ(fake.beeps(mark), (std::vector<BeepCall>{{500, 300}}));
    // The window's handle prints as 0x1010 in the event text. The result of each call follows its
    // arrow.
    EXPECT_EQ(fake.events(mark),
              (std::vector<std::string>{"run 'longtap.exe -v' 0 in 'C:\\TOUCH' as user -> started", "pause 2000",
                                        "find 'TForm1' '" + title + "' -> 0x1010",
                                        "find '' '" + title + "' -> 0x1010",
                                        "find 'TForm2' '" + title + "' -> 0x0",
                                        "post 0x1010 1224 4660 0 -> 1",
                                        "post 0x1010 1124 4660 0 -> 0", "beep 500 300"}));
}
