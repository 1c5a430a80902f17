// The long-press options under the fake host: the delays read at start, their boxes, edits
// and up-downs, and the step of Apply that rewrites both settings files and drives the
// launcher.
#include <algorithm>

#include "tests/unit/manager_fixture.h"

namespace touchman {

namespace {

using Strings = std::vector<std::string>;

// Fixture for the long-press options: it adds a helper that can place the local "longtap.ini"
// before the window opens, and a helper that creates a launcher window for Apply to find.
class LongPress : public ManagerWindow {
protected:
    // A null localLine writes nothing, so any file a test left in place stays as it is. The line
    // is written before open(), because the delays are read when the window starts. Every window
    // gets the same two controllers.
    TForm1& shown(const char* localLine = nullptr) {
        if (localLine)
            host.writeFile("longtap.ini", localLine);
        plugIn(bankOf({0xA000, 0xA200}));
        TForm1& w = open();
        w.show();
        return w;
    }
    // The class and title must match the manager's lookup character for character, including the
    // leading space and the two spaces before the version. The returned handle is compared against
    // the recorded posts.
    platform::WindowRef launcher() {
        return host.addWindow("TForm1", " Tormalin USB Touch Calibrator Auto Launcher  v1.00");
    }
};

// The line starts with 9, yet m_actm is expected to be 0 and only the 2 is taken. A long-press
// delay locks both slots into mouse emulation: the other mode buttons are disabled and the first
// button of each slot is selected.
TEST_F(LongPress, ADelayReadAtStartLocksBothTouchesInMouseEmulation) {
    TForm1& w = shown("9,2,40960,43008\n");
    EXPECT_EQ(w.m_actm, 0);  // Touch_to_Calibrate always starts off
    EXPECT_EQ(w.m_abtm, 2);
    EXPECT_TRUE(w.CheckBox3->checked());
    EXPECT_TRUE(w.CheckBox8->checked());
    EXPECT_FALSE(w.CheckBox4->checked());
    EXPECT_EQ(w.Edit9->text(), "2");
    for (ui::RadioButton* r : {w.RadioButton2, w.RadioButton3, w.RadioButton5, w.RadioButton6})
        EXPECT_FALSE(r->enabled()) << r->name();
    EXPECT_TRUE(w.RadioButton1->checked());
    EXPECT_TRUE(w.RadioButton4->checked());
    // The log line records both delays as they stand after the file has been read.
    EXPECT_NE(log().find(" m_actm=0, m_abtm=2 \n"), std::string::npos);
}

// Each case expects both delays off, both long-press boxes clear and slot 0's mode buttons free.
// The cases are: a delay of 5 (typing 4 into Edit4 already switches it off), "4,0", an empty file,
// no file, and a valid line padded past the size limit.
TEST_F(LongPress, DelaysOutOfRangeOrMissingAreOff) {
    // The last one holds a delay but is larger than a long-press file can be.
    const std::string oversized = "0,2,40960,43008\n" + std::string(300, ' ');
    const std::initializer_list<const char*> lines = {"0,5\n", "4,0\n", "", nullptr,
                                                      oversized.c_str()};
    for (const char* line : lines) {
        SCOPED_TRACE(line ? line : "no file");
        // The file is removed first so that the previous iteration's file cannot stand in for the
        // null case.
        host.removeFile("longtap.ini");
        TForm1& w = shown(line);
        EXPECT_EQ(w.m_abtm, 0);
        EXPECT_EQ(w.m_actm, 0);
        EXPECT_FALSE(w.CheckBox3->checked());
        EXPECT_FALSE(w.CheckBox8->checked());
        EXPECT_TRUE(w.RadioButton2->enabled());
    }
}

// Checking CheckBox8 also checks its twin CheckBox3, sets m_abtm to 2, and shows 2 in both Edit9
// and UpDown9. Unchecking it sets the delay back to 0 and disables Label13.
TEST_F(LongPress, TheVisibleBoxSwitchesTouchToRightButton) {
    TForm1& w = shown();
    w.CheckBox8->setChecked(true);
    EXPECT_TRUE(w.CheckBox3->checked());
    EXPECT_EQ(w.m_abtm, 2);
    EXPECT_EQ(w.Edit9->text(), "2");
    EXPECT_EQ(w.UpDown9->position(), 2);
    EXPECT_TRUE(w.Label13->enabled());
    w.CheckBox8->setChecked(false);
    EXPECT_EQ(w.m_abtm, 0);
    EXPECT_EQ(w.Edit9->text(), "0");
    EXPECT_FALSE(w.Label13->enabled());
}

// With both Enable Touch boxes off, CheckBox8 still checks its twin and enables Label13. m_abtm
// stays 0 and Edit9 keeps the text it had before.
TEST_F(LongPress, WithBothTouchesOffTheBoxOnlyFollowsItsTwin) {
    TForm1& w = shown();
    w.CheckBox7->setChecked(false);
    w.CheckBox1->setChecked(false);
    const std::string edit9 = w.Edit9->text();
    w.CheckBox8->setChecked(true);
    EXPECT_TRUE(w.CheckBox3->checked());
    EXPECT_TRUE(w.Label13->enabled());
    EXPECT_EQ(w.m_abtm, 0);
    EXPECT_EQ(w.Edit9->text(), edit9);
}

// Each case types into an edit and expects the delay field and the edit text to become value.
// Edit5 keeps 7 and 3 but turns 16 into 0. Its "abc" gives 5, not the earlier 3, so a non-number
// falls to a fixed value. Edit4 keeps 3, switches 4 off and turns "abc" into 2.
TEST_F(LongPress, TypedDelaysOutOfRangeSwitchOff) {
    TForm1& w = shown();
    const struct {
        ui::Edit* edit;
        const char* typed;
        const int* delay;
        int value;
    } cases[] = {
        {w.Edit5, "7", &w.m_actm, 7},   {w.Edit5, "16", &w.m_actm, 0},
        {w.Edit5, "3", &w.m_actm, 3},   {w.Edit5, "abc", &w.m_actm, 5},
        {w.Edit4, "3", &w.m_abtm, 3},   {w.Edit4, "4", &w.m_abtm, 0},
        {w.Edit4, "abc", &w.m_abtm, 2},
    };
    // All cases run on one window and in table order, so each one starts from the state the
    // previous case left.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit->name()) + " '" + c.typed + "'");
        c.edit->setText(c.typed);
        EXPECT_EQ(*c.delay, c.value);
        EXPECT_EQ(c.edit->text(), std::to_string(c.value));
    }
    // Edit4's last case left 2, and Edit9 mirrors it.
    EXPECT_EQ(w.Edit9->text(), "2");  // follows Edit4
}

// Pressing up on UpDown9 from 2 moves UpDown6 and both edits to 3. The log line names ud6, not
// ud9.
TEST_F(LongPress, TheDelayUpDownStepsBothEdits) {
    TForm1& w = shown();
    w.CheckBox8->setChecked(true);
    ASSERT_TRUE(w.UpDown9->press(ui::arrowUp));
    EXPECT_EQ(w.UpDown6->position(), 3);
    EXPECT_EQ(Strings({w.Edit4->text(), w.Edit9->text()}), Strings({"3", "3"}));
    EXPECT_EQ(w.m_abtm, 3);
    EXPECT_NE(log().find(" dots.ud6: btntype=0, position=3 \n"), std::string::npos);
}

// The expected Apply sequence is: both files get the new line ending in "\r\n", the launcher
// receives 1224 and then 1124, no program is started, the last pause is 300 ms, there is a single
// 3000/100 beep, and BitBtn1 ends up enabled.
TEST_F(LongPress, ApplyRewritesBothFilesAndReinstallsTheHook) {
    TForm1& w = shown();
    const platform::WindowRef hi = launcher();
    w.CheckBox8->setChecked(true);
    // The mark limits posts, runs, pauses and beeps to the calls made after it, leaving out those
    // made while the window opened.
    const std::size_t m = host.mark();
    w.Button7->click();

    const Strings lines{"0,2,40960,41472\r\n"};
    EXPECT_EQ(host.readFile("longtap.ini"), lines[0]);
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), lines[0]);
    EXPECT_EQ(host.posts(m), (std::vector<platform::PostCall>{{hi, 1224, 4660, 0},
                                                              {hi, 1124, 4660, 0}}));
    EXPECT_TRUE(host.runs(m).empty());
    EXPECT_EQ(host.pauses(m).back(), 300u);
    EXPECT_EQ(host.beeps(m), (std::vector<platform::BeepCall>{{3000, 100}}));
    EXPECT_TRUE(w.BitBtn1->enabled());
    const std::string text = log();
    EXPECT_NE(text.find(" write longtap.ini rv=16 \n write c:\\longtap.ini rv=16 \n"),
              std::string::npos);
}

// The hook must be gone before the files change under it, and come back only once both
// hold the new line.
TEST_F(LongPress, ApplyClosesTheHookWaitsWritesBothFilesThenOpensIt) {
    // Both files start with a line of zero delays, so any rewrite by Apply shows up in seen.
    host.writeFile("longtap.ini", "0,0,40960,41472\n");
    host.writeFile("c:\\longtap.ini", "0,0,40960,41472\n");
    TForm1& w = shown();
    launcher();
    w.CheckBox8->setChecked(true);
    Strings seen;
    auto files = [&] {
        return host.readFile("longtap.ini") + host.readFile("c:\\longtap.ini");
    };
    // Each post records both files at that moment. After 1224 a callback is scheduled 1 ms later
    // to record the files during the wait. The expected list shows the old text at 1224 and during
    // the wait, and the new text only at 1124.
    host.onPost = [&](const platform::PostCall& p) {
        seen.push_back("post " + std::to_string(p.msg) + ": " + files());
        if (p.msg == 1224) host.schedule(1, [&] { seen.push_back("waiting: " + files()); });
    };
    const std::size_t m = host.mark();
    w.Button7->click();

    EXPECT_EQ(seen, (Strings{"post 1224: 0,0,40960,41472\n0,0,40960,41472\n",
                             "waiting: 0,0,40960,41472\n0,0,40960,41472\n",
                             "post 1124: 0,2,40960,41472\r\n0,2,40960,41472\r\n"}));
    Strings events = host.events(m);
    // rfind(..., 0) == 0 tests for a prefix, so this finds the first event that starts with
    // "find".
    const auto find = std::find_if(events.begin(), events.end(),
                                   [](const std::string& e) { return e.rfind("find", 0) == 0; });
    // From the window lookup to the end, exactly these four events must occur: the lookup, the
    // 1224 post, a 300 ms pause and the 1124 post.
    EXPECT_EQ(Strings(find, events.end()),
              (Strings{"find 'TForm1' ' Tormalin USB Touch Calibrator Auto Launcher  v1.00' "
                       "-> 0x1010",
                       "post 0x1010 1224 4660 0 -> 1", "pause 300",
                       "post 0x1010 1124 4660 0 -> 1"}));
}

// With both delays off, only 1224 is posted and 1124 never follows. The settings file is still
// rewritten, with zero delays.
TEST_F(LongPress, ApplyWithBothDelaysOffOnlyRemovesTheHook) {
    TForm1& w = shown();
    const platform::WindowRef hi = launcher();
    const std::size_t m = host.mark();
    w.Button7->click();
    EXPECT_EQ(host.posts(m), (std::vector<platform::PostCall>{{hi, 1224, 4660, 0}}));
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,40960,41472\r\n");
}

// The program path fixes the folder the launcher is started from.
TEST_F(LongPress, ApplyWithoutALauncherStartsOneThenBeepsAndStillWritesTheFiles) {
    host.setProgramPath("D:\\Touch Kit\\touchman.exe");
    TForm1& w = shown();
    w.CheckBox8->setChecked(true);
    const std::size_t m = host.mark();
    w.Button7->click();
    // The debug log is open, so the launcher is asked for one of its own. It is the one
    // beside the manager, not one in the current folder, and gets no elevation.
    EXPECT_EQ(host.runs(m), (std::vector<platform::RunCall>{
                                {"\"D:\\Touch Kit\\longtap.exe\" -v", platform::showHidden,
                                 "D:\\Touch Kit", platform::RunAs::desktopUser}}));
    EXPECT_NE(log().find(" WinExec.ss=longtap.exe -v \n"), std::string::npos);
    // After the start, the last pause is 2000 ms. The two extra beeps follow the usual 3000/100
    // one because no launcher window ever turns up, so no post is made, yet both files still get
    // the new line.
    EXPECT_EQ(host.pauses(m).back(), 2000u);
    EXPECT_EQ(host.beeps(m),
              (std::vector<platform::BeepCall>{{3000, 100}, {500, 300}, {800, 300}}));
    EXPECT_TRUE(host.posts(m).empty());
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,2,40960,41472\r\n");
    EXPECT_EQ(host.readFile("longtap.ini"), "0,2,40960,41472\r\n");
}

// onRun does not start anything. It schedules the launcher window to appear 1500 ms later, inside
// the 2000 ms wait, and reports success.
TEST_F(LongPress, ALauncherThatAppearsAfterItsStartIsUsed) {
    TForm1& w = shown();
    w.CheckBox8->setChecked(true);
    platform::WindowRef hi = 0;
    host.onRun = [&](const std::string&, int) {
        host.schedule(1500, [&] { hi = launcher(); });
        return true;
    };
    const std::size_t m = host.mark();
    w.Button7->click();
    // hi is set only by the scheduled callback, so this shows the callback ran before Apply looked
    // for the window.
    ASSERT_NE(hi, 0u);
    EXPECT_EQ(host.posts(m), (std::vector<platform::PostCall>{{hi, 1224, 4660, 0},
                                                              {hi, 1124, 4660, 0}}));
}

// CheckBox8 is unchecked and then Cancel is pressed. Both files keep their original "\n" text, so
// neither was rewritten.
TEST_F(LongPress, CancelWritesNeitherFile) {
    host.writeFile("c:\\longtap.ini", "0,3,40960,41472\n");
    TForm1& w = shown("0,3,40960,41472\n");
    w.CheckBox8->setChecked(false);
    w.Button2->click();
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,3,40960,41472\n");
    EXPECT_EQ(host.readFile("longtap.ini"), "0,3,40960,41472\n");
}

}  // namespace

}  // namespace touchman
