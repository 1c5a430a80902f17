// The manager's buttons that act at once: cursor hiding, swap and mirror, Restore Defaults,
// the tool starts, help and the driver install.
#include "tests/unit/manager_fixture.h"

namespace touchman {

namespace {

using Strings = std::vector<std::string>;
using platform::RegRoot;

// Registry key under the current user that holds the file used for each cursor; arrow() and the
// tests read and set its "Arrow" value.
const char* const cursors = "Control Panel\\Cursors";
// The exact text the manager writes into Arrow when it hides the cursor; a value that differs from
// it, even only in letter case, is not taken as hidden.
const char* const hidden = "%SYSTEMROOT%\\Cursors\\null.cur";

class Tools : public ManagerWindow {
protected:
    // The bank is plugged in before open(), so the window's start sees these controllers; by
    // default there are two, 0xA000 and 0xA200. The reference stays valid until the fixture's form
    // is reset, which is why tests call form.reset() before calling shown() again.
    TForm1& shown(sim::Bank bank = bankOf({0xA000, 0xA200})) {
        plugIn(std::move(bank));
        TForm1& w = open();
        w.show();
        return w;
    }
    // Gives std::nullopt when the value is absent, which the tests use to check that Show deleted
    // it.
    std::optional<std::string> arrow() {
        return host.regString(RegRoot::CurrentUser, cursors, "Arrow");
    }
    // Collects the texts of the message boxes recorded since the mark, in the order they were
    // shown.
    std::vector<std::string> boxTexts(std::size_t since) {
        Strings texts;
        for (const platform::BoxCall& b : host.boxes(since))
            texts.push_back(b.text);
        return texts;
    }
};

TEST_F(Tools, HideReplacesEverySystemCursorAndShowRestoresTheUsersArrow) {
    // The user's own arrow is in place before the start, so the start has a value to save.
    host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", "C:\\My Cursors\\big arrow.cur");
    host.writeFile("null.cur", "empty");
    host.writeFile("arrow_m.cur", "arrow");
    TForm1& w = shown();
    EXPECT_EQ(w.BitBtn1->caption(), "Hide Cursor");
    // At start the manager copies the current Arrow into cursor.dat; Show later reads it back from
    // there.
    EXPECT_EQ(host.readFile("cursor.dat"), "C:\\My Cursors\\big arrow.cur");

    // The mark makes the later checks see only the calls made by this click.
    std::size_t m = host.mark();
    w.BitBtn1->click();
    EXPECT_EQ(arrow(), hidden);
    EXPECT_EQ(w.BitBtn1->caption(), "Show Cursor");
    EXPECT_EQ(w.Button5->caption(), "Show Cursor");
    std::vector<unsigned> ids;
    // Every system cursor call loads null.cur from C:\TOUCH, the folder it was written to, because
    // the fake starts in that folder.
    for (const platform::SystemCursorCall& c : host.systemCursors(m)) {
        EXPECT_EQ(host.cursorFile(c.cursor), "C:\\TOUCH\\null.cur");
        ids.push_back(c.id);
    }
    // The same sixteen ids, in this order, are replaced on Hide and again on Show.
    EXPECT_EQ(ids, (std::vector<unsigned>{32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642,
                                          32643, 32644, 32645, 32646, 32647, 32648, 32649,
                                          32650}));
    // The fake's cursor display count drops to -1 while hidden and comes back to 0 after Show.
    EXPECT_EQ(host.cursorCount(), -1);

    // A restart reads the hidden state back; Show gives the user's value back whole.
    form.reset();
    TForm1& again = shown();
    EXPECT_EQ(again.BitBtn1->caption(), "Show Cursor");
    m = host.mark();
    again.BitBtn1->click();
    EXPECT_EQ(arrow(), "C:\\My Cursors\\big arrow.cur");
    EXPECT_EQ(again.BitBtn1->caption(), "Hide Cursor");
    EXPECT_EQ(host.systemCursors(m).size(), 16u);
    EXPECT_EQ(host.cursorFile(host.currentCursor()), "C:\\TOUCH\\arrow_m.cur");
    EXPECT_EQ(host.cursorCount(), 0);
}

// Arrow is already hidden at start and there is no cursor.dat, so Show has nothing to restore and
// removes the value; crsfn then names arrow_m.cur.
TEST_F(Tools, ShowWithoutASavedArrowDeletesTheValue) {
    host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", hidden);
    TForm1& w = shown();
    w.BitBtn1->click();
    EXPECT_EQ(arrow(), std::nullopt);
    EXPECT_EQ(w.crsfn, "arrow_m.cur");
    EXPECT_EQ(w.BitBtn1->caption(), "Hide Cursor");
}

// The trailing CR LF in cursor.dat is cut off before the text goes into the registry.
TEST_F(Tools, ASavedArrowWithALineEndComesBackWithoutIt) {
    host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", hidden);
    host.writeFile("cursor.dat", "C:\\Cursors\\arrow.cur\r\n");
    TForm1& w = shown();
    w.BitBtn1->click();
    EXPECT_EQ(arrow(), "C:\\Cursors\\arrow.cur");
}

// A zero byte ends the saved text: the registry must get no zero and nothing after one.
TEST_F(Tools, ASavedArrowEndsAtItsFirstZeroByte) {
    const std::string arrowFile = "C:\\Cursors\\arrow.cur";
    const struct {
        std::string saved;
        std::optional<std::string> arrow;
    } cases[] = {
        {arrowFile + '\0' + "junk", arrowFile},
        {arrowFile + "\r\n" + '\0' + "x", arrowFile},
        {std::string(1, '\0') + arrowFile, std::nullopt},
    };
    // Each case sets Arrow back to hidden and restarts, so Show reads the new cursor.dat. The
    // third case has a zero as its first byte, so the text is empty and the value is deleted, just
    // as when there is no saved file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", hidden);
        host.writeFile("cursor.dat", c.saved);
        form.reset();
        shown().BitBtn1->click();
        EXPECT_EQ(arrow(), c.arrow);
    }
}

// The same path with other letter case is not the exact hidden text, so the button offers Hide,
// and clicking it writes the exact text.
TEST_F(Tools, OnlyTheExactHiddenTextCountsAsHidden) {
    host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", "%SystemRoot%\\cursors\\null.cur");
    TForm1& w = shown();
    EXPECT_EQ(w.BitBtn1->caption(), "Hide Cursor");
    w.BitBtn1->click();
    EXPECT_EQ(arrow(), hidden);
}

TEST_F(Tools, SwapAndMirrorGoToBothFamiliesWithEachSlotsBeep) {
    sim::Bank bank = bankOf({0xA000, 0xA200});
    // Only the second controller gets changed settings. Its block below carries 0, 12, 90 from its
    // own settings, while the first keeps 1, 20, 50, so each controller's beep values stay its
    // own.
    bank[1].settings = {{1, 32, 50, 1, 0, 12, 90, 0}};
    TForm1& w = shown(std::move(bank));
    padlink->clearJournal();
    std::size_t m = host.mark();
    w.BitBtn3->click();
    w.BitBtn3->click();  // the same value again: the registry is read once per start
    // Swap blocks carry 0xA5. Both clicks write the same last field, 1, because the second click
    // does not flip what the first one wrote.
    EXPECT_EQ(written(0xA000), (Strings{block(0xA000, "D1_buzopt", {1, 20, 50, 0xA5, 1}),
                                        block(0xA000, "D1_buzopt", {1, 20, 50, 0xA5, 1})}));
    EXPECT_EQ(written(0xA200), (Strings{block(0xA200, "D1_buzopt", {0, 12, 90, 0xA5, 1}),
                                        block(0xA200, "D1_buzopt", {0, 12, 90, 0xA5, 1})}));
    EXPECT_EQ(boxTexts(m), (Strings{"Operation Completed!", "Operation Completed!"}));
    EXPECT_EQ(host.boxes(m)[0].caption, "Tormalin USB Dual Touch Manager");

    // With MirrorTch set to 1, the mirror block written next ends in 0 and carries 0xA1.
    host.setRegInt(RegRoot::LocalMachine,
                   "SYSTEM\\CurrentControlSet\\Services\\padfilt2\\Parameters", "MirrorTch", 1);
    padlink->clearJournal();
    w.BitBtn17->click();
    EXPECT_EQ(written(0xA000), Strings{block(0xA000, "D1_buzopt", {1, 20, 50, 0xA1, 0})});
    // After the operation no padlink library is left loaded.
    EXPECT_EQ(host.openLibraries(), 0);
}

TEST_F(Tools, SwapWithoutTheFirstFamilySaysItFailed) {
    // With only 0xA200 present, nothing is written to it, and the box reports the failure.
    TForm1& w = shown(bankOf({0xA200}));
    padlink->clearJournal();
    const std::size_t m = host.mark();
    w.BitBtn17->click();
    EXPECT_TRUE(written(0xA200).empty());
    EXPECT_EQ(boxTexts(m), Strings{"Operation failed: no touch device found!"});

    // A terminal without the second family: the first still gets it, and the box says done.
    form.reset();
    // 0xA800 alone still gets the block, with code 0xA1 and a last field of 1.
    TForm1& one = shown(bankOf({0xA800}));
    padlink->clearJournal();
    const std::size_t n = host.mark();
    one.BitBtn17->click();
    EXPECT_EQ(written(0xA800), Strings{block(0xA800, "D1_buzopt", {1, 20, 50, 0xA1, 1})});
    EXPECT_EQ(boxTexts(n), Strings{"Operation Completed!"});
}

// A controller that was read at start and then does not take the operation is named; one
// that refuses stops the operation there, so the second is not swapped against the first.
TEST_F(Tools, SwapAndMirrorNameTheControllerThatDidNotTakeIt) {
    struct Case {
        const char* what;
        int failing;       // the controller that fails
        bool refuses;      // refuses the command; otherwise it is unplugged after the start
        bool mirror;
        int a000Blocks, a200Blocks;  // blocks written, refused ones included
        const char* box;
    };
    // The blocks written show the order. The first controller is written before the second, so if
    // the first fails, the second gets nothing. A refused write is still written and counted; a
    // controller that cannot be opened gets no block.
    const Case cases[] = {
        {"second refuses the swap", 0xA200, true, false, 1, 1,
         "Operation failed: 2nd Touch (PID A200) refused it!"},
        {"first refuses the mirror", 0xA000, true, true, 1, 0,
         "Operation failed: 1st Touch (PID A000) refused it!"},
        {"second unplugged", 0xA200, false, false, 1, 0,
         "Operation failed: 2nd Touch (PID A200) cannot be opened!"},
        {"first unplugged", 0xA000, false, true, 0, 0,
         "Operation failed: 1st Touch (PID A000) cannot be opened!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        TForm1& w = shown();
        // The fault is set after the start, so the start reads both controllers normally.
        sim::Faults& faults = padlink->controller(c.failing).faults;
        (c.refuses ? faults.refuseWrite : faults.absent) = true;
        padlink->clearJournal();
        const std::size_t m = host.mark();
        (c.mirror ? w.BitBtn17 : w.BitBtn3)->click();
        const int code = c.mirror ? 0xA1 : 0xA5;
        EXPECT_EQ(written(0xA000),
                  Strings(c.a000Blocks, block(0xA000, "D1_buzopt", {1, 20, 50, code, 1})));
        EXPECT_EQ(written(0xA200),
                  Strings(c.a200Blocks, block(0xA200, "D1_buzopt", {1, 20, 50, code, 1})));
        EXPECT_EQ(boxTexts(m), Strings{c.box});
        EXPECT_EQ(host.boxes(m)[0].caption, "Tormalin USB Dual Touch Manager");
        // The library is freed on every failure path too.
        EXPECT_EQ(host.openLibraries(), 0);
    }
}

TEST_F(Tools, RestoreDefaultsRefillsTheWindowAndSendsNothing) {
    // Only version 396 restores the suspend box as checked. 395 and 397, on either side of it,
    // restore it as unchecked.
    for (const auto& [version, suspend] : {std::pair{396, true}, {395, false}, {397, false}}) {
        SCOPED_TRACE(version);
        sim::Controller a = sim::defaultController(0xA000);
        // The version is split into digits: 396 becomes {3, 9, 6}.
        a.version = {{static_cast<std::uint8_t>(version / 100),
                      static_cast<std::uint8_t>(version / 10 % 10),
                      static_cast<std::uint8_t>(version % 10)}};
        // The settings and edge mask differ from the factory values, so any value that only came
        // from the controller would show up in the checks below.
        a.settings = {{0, 9, 50, 4, 0, 3, 9, 0}};
        a.edgeMask = 0x1F;
        TForm1& w = shown({a, sim::defaultController(0xA200)});
        w.CheckBox8->setChecked(false);
        // Every restored control starts away from its factory value, so each check can fail.
        w.CheckBox17->setChecked(!suspend);
        w.UpDown10->setPosition(30);
        w.Edit10->setText("30");
        padlink->clearJournal();
        w.BitBtn4->click();
        EXPECT_EQ(w.CheckBox17->checked(), suspend);
        // Edit10 and UpDown10 go back from 30 to 5.
        EXPECT_EQ(w.Edit10->text(), "5");
        EXPECT_EQ(w.UpDown10->position(), 5);
        EXPECT_TRUE(w.CheckBox1->checked());
        EXPECT_TRUE(w.RadioButton1->checked());
        EXPECT_EQ(Strings({w.Edit1->text(), w.Edit2->text(), w.Edit3->text()}),
                  Strings({"20", "50", "32"}));
        for (ui::CheckBox* b : {w.CheckBox9, w.CheckBox10, w.CheckBox11, w.CheckBox12})
            EXPECT_FALSE(b->checked()) << b->name();
        // An empty journal means Restore Defaults changed only the window and sent nothing to the
        // controllers.
        EXPECT_TRUE(padlink->journal().empty());
    }
}

TEST_F(Tools, RestoreDefaultsThenCancelLeavesControllersAndFiles) {
    host.writeFile("c:\\longtap.ini", "0,3,40960,41472\n");
    TForm1& w = shown();
    padlink->clearJournal();
    w.BitBtn4->click();
    w.Button2->click();
    EXPECT_TRUE(padlink->journal().empty());
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,3,40960,41472\n");
}

TEST_F(Tools, TheToolsStartWithTheirSlotsFlags) {
    struct Case {
        int dbg;
        std::initializer_list<int> present;
        void (TForm1::*handler)();
        const char* command;
    };
    // Compare the flags across the cases. -8 -2 are added for the second display, and -d is added
    // when dbg_f is 1. With dbg_f at 1 the tools start even when no controller is present.
    const Case cases[] = {
        {0, {0xA000, 0xA200}, &TForm1::Button1Click, "\"D:\\Touch Kit\\touchcal.exe\" -i"},
        {0, {0xA000, 0xA200}, &TForm1::Button10Click, "\"D:\\Touch Kit\\touchcal.exe\" -i -8 -2"},
        {0, {0xA000, 0xA200}, &TForm1::Button9Click, "\"D:\\Touch Kit\\touchacc.exe\" -8 -2"},
        // The secondary controller alone takes slot 0, still for the second display.
        {0, {0xA200}, &TForm1::Button1Click, "\"D:\\Touch Kit\\touchcal.exe\" -i -8 -2"},
        {1, {}, &TForm1::Button6Click, "\"D:\\Touch Kit\\touchacc.exe\" -d"},
        {1, {}, &TForm1::Button10Click, "\"D:\\Touch Kit\\touchcal.exe\" -i -8 -2 -d"},
    };
    // Each starts from the manager's own folder, whatever the current one.
    host.setProgramPath("D:\\Touch Kit\\touchman.exe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // dbg_f is set before the window opens for this case.
        dbg_f = c.dbg;
        TForm1& w = shown(bankOf(c.present));
        const std::size_t m = host.mark();
        (w.*c.handler)();
        // Each command line quotes the tool's full path beside the program, starts in that same
        // folder and is shown normally.
        EXPECT_EQ(host.runs(m), (std::vector<platform::RunCall>{
                                    {c.command, platform::showShow, "D:\\Touch Kit"}}));
    }
}

// When swapped, the flags split apart. Button1Click, for the main display, gets -8 without -2.
// Button10Click gets -2 without -8. Unswapped, Button1 gets plain -i and Button10 gets -i -8 -2.
TEST_F(Tools, WithTheTouchesSwappedTheSecondaryControllerServesTheMainDisplay) {
    twoMonitors();
    host.setRegInt(RegRoot::LocalMachine,
                   "SYSTEM\\CurrentControlSet\\Services\\padfilt2\\Parameters", "SwapTch", 1);
    TForm1& w = shown();
    const std::size_t m = host.mark();
    w.Button1Click();
    w.Button10Click();
    EXPECT_EQ(host.runs(m), (std::vector<platform::RunCall>{
                                {"\"C:\\TOUCH\\touchcal.exe\" -i -8", platform::showShow, "C:\\TOUCH"},
                                {"\"C:\\TOUCH\\touchcal.exe\" -i -2", platform::showShow, "C:\\TOUCH"}}));
}

// Both handlers act on slot 1, which has no controller. So nothing runs, each call beeps 500, 500,
// and the log names pid[1]=0.
TEST_F(Tools, AToolForASlotWithoutAControllerOnlyBeeps) {
    TForm1& w = shown(bankOf({0xA000}));
    const std::size_t m = host.mark();
    w.Button10Click();
    w.Button9Click();
    EXPECT_TRUE(host.runs(m).empty());
    EXPECT_EQ(host.beeps(m), (std::vector<platform::BeepCall>{{500, 500}, {500, 500}}));
    EXPECT_NE(log().find(" in Button10Click, pid[1]=0 \n"), std::string::npos);
}

// The guide is looked for in the current folder, the install script beside the manager:
// each message names the full path that was looked for.
TEST_F(Tools, HelpAndInstallNameTheFileTheyCannotFind) {
    host.setCurrentDirectory("C:\\POS");
    host.setProgramPath("D:\\Touch Kit\\touchman.exe");
    TForm1& w = shown();
    // An inst2.bat placed in the current folder is ignored, because the install looks for the
    // script beside the manager.
    host.writeFile("C:\\POS\\inst2.bat", "@echo planted");
    const std::size_t m = host.mark();
    w.Button8->click();
    w.Button11Click();
    EXPECT_EQ(boxTexts(m), (Strings{"Can't find C:\\POS\\mgrguide.txt",
                                    "Can't find D:\\Touch Kit\\inst2.bat"}));
    EXPECT_TRUE(host.runs(m).empty());

    // Notepad comes from the Windows folder, never from the current one.
    host.writeFile("mgrguide.txt", "help");
    host.writeFile("notepad.exe", "planted");
    w.Button8->click();
    EXPECT_EQ(host.runs(m), (std::vector<platform::RunCall>{
                                {"\"C:\\WINDOWS\\notepad.exe\" mgrguide.txt", platform::showShow}}));
}

TEST_F(Tools, TheInstallAsksThenWaitsForTheScriptToRemoveItsToken) {
    host.setCurrentDirectory("C:\\POS");
    host.setProgramPath("D:\\Touch Kit\\touchman.exe");
    host.writeFile("D:\\Touch Kit\\inst2.bat", "@echo off");
    TForm1& w = shown();

    // Answering No starts nothing and leaves no token.
    host.answerBoxes({platform::answerNo});
    std::size_t m = host.mark();
    w.Button11Click();
    EXPECT_EQ(host.boxes(m).at(0).buttons, platform::boxYesNo);
    EXPECT_EQ(host.boxes(m).at(0).text,
              "Do you want to install the secondary touch screen driver? \n"
              "If you are not sure, press No.");
    EXPECT_TRUE(host.runs(m).empty());
    EXPECT_FALSE(host.fileExists("D:\\Touch Kit\\tormalin.tok"));

    // The script ends after 3 s: six waits of 500 ms. It runs in the manager's folder and
    // removes the token there.
    host.onRun = [&](const std::string&, int) {
        // The removal runs during the pause that reaches 3000 ms after the run. That is the sixth
        // 500 ms wait, so the wait loop ends there.
        host.schedule(3000, [&] { host.removeFile("D:\\Touch Kit\\tormalin.tok"); });
        return true;
    };
    m = host.mark();
    w.Button11Click();
    EXPECT_EQ(host.runs(m), (std::vector<platform::RunCall>{
                                {"\"D:\\Touch Kit\\inst2.bat\"", platform::showNormal,
                                 "D:\\Touch Kit"}}));
    EXPECT_EQ(host.pauses(m), std::vector<unsigned>(6, 500));
    // The button is enabled again once the wait ends.
    EXPECT_TRUE(w.Button11->enabled());

    // A script that never ends: the manager stops waiting after 40.
    host.onRun = nullptr;
    m = host.mark();
    w.Button11Click();
    // With no script to remove it, the token is checked 40 times, 20 s in all. It stays in the
    // manager's folder with the text the manager wrote into it, and no token is put in the current
    // folder.
    EXPECT_EQ(host.pauses(m), std::vector<unsigned>(40, 500));
    EXPECT_EQ(host.readFile("D:\\Touch Kit\\tormalin.tok"), " --- \n");
    EXPECT_FALSE(host.fileExists("C:\\POS\\tormalin.tok"));
    EXPECT_TRUE(w.BitBtn2->enabled());
}

}  // namespace

}  // namespace touchman
