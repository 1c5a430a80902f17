// A calibration run, headless: the run start with its commands and pauses, the four
// targets, the final judgement, the restart, Esc, the cursor, and how each mode ends.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/unit/calibrator_fixture.h"

namespace touchcal {
namespace {

using Beeps = std::vector<platform::BeepCall>;
using Pauses = std::vector<unsigned>;
using Texts = std::vector<std::string>;

// Gives the control's position as "left,top", to compare with literal texts.
std::string at(const ui::Control& c) {
    return std::to_string(c.left()) + "," + std::to_string(c.top());
}

TEST(CalibratorRun, StartAcceptedRefusedAndInDebugMode) {
    struct Case {
        const char* what;
        const char* commandLine;
        std::function<void(Terminal&)> arrange;
        // Each case checks the library calls and texts sent during the press of Start, the host's
        // pauses and beeps, and whether the target window came up; the main window and Start are
        // expected to be disabled exactly while it is shown.
        Texts calls;  // the library's calls during the run start
        Texts sent;
        Pauses pauses;
        Beeps beeps;
        bool shown;
        // The expected cursor count after the start: -1 where the run hid the cursor, 0 where it
        // stays as it was.
        int cursor;
    };
    // The fault is set on controller a000 before the library is put in place, so its very first
    // calibrate command is refused.
    const auto refusing = [](Terminal& t) {
        t.pad.controller(0xA000).faults.refuseCalibration = true;
        t.plugIn();
    };
    // Accepted: cancel, calibrate, then a read. Refused: a further cancel and a 3000, 50 beep.
    // Debug mode sends and reads nothing, even with a refusing controller or none at all. Without
    // the library, there are no pauses, a 500, 500 beep and no window.
    const Case cases[] = {
        {"accepted", "", [](Terminal& t) { t.plugIn(); }, {"WriteTP", "WriteTP", "ReadTP"},
         {cancelSent, calibrateSent}, {300, 300}, {}, true, -1},
        {"refused: cancelled again", "", refusing, {"WriteTP", "WriteTP", "ReadTP", "WriteTP"},
         {cancelSent, calibrateSent, cancelSent}, {300, 300}, {{3000, 50}}, false, 0},
        {"debug mode: nothing sent, nothing checked", "-d", refusing, {}, {}, {300, 300}, {},
         true, 0},
        {"debug mode without a controller", "-d",
         [](Terminal& t) {
             // No controller at all behind the library.
             t.pad.bank().clear();
             t.plugIn();
         },
         {}, {}, {300, 300}, {}, true, 0},
        {"debug mode without the library", "-d", [](Terminal&) {}, {}, {}, {300, 300}, {}, true,
         0},
        {"no library", "", [](Terminal&) {}, {}, {}, {}, {{500, 500}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Terminal t;
        c.arrange(t);
        t.start(c.commandLine);
        // The journal and the host mark are reset after start(), so only what the press of Start
        // causes is compared.
        t.pad.clearJournal();
        const std::size_t mark = t.host.mark();
        t.pressStart();
        EXPECT_EQ(t.calls(), c.calls);
        EXPECT_EQ(t.sent(), c.sent);
        EXPECT_EQ(t.host.pauses(mark), c.pauses);
        EXPECT_EQ(t.host.beeps(mark), c.beeps);
        EXPECT_EQ(t.box->visible(), c.shown);
        EXPECT_EQ(t.main->enabled(), !c.shown);
        EXPECT_EQ(t.main->Button1->enabled(), !c.shown);
        EXPECT_EQ(t.host.cursorCount(), c.cursor);
        // A shown target window is expected to fill the 1024 x 768 screen, at step 0, with the
        // picture at 98,640.
        if (c.shown) {
            EXPECT_EQ(t.box->step_n, 0);
            EXPECT_EQ(at(*t.box), "0,0");
            EXPECT_EQ(t.box->width(), 1024);
            EXPECT_EQ(t.box->height(), 768);
            EXPECT_EQ(at(*t.box->Image1), "98,640");
        }
    }
}

// Kept at namespace scope because keepBlock goes into the library's table as a plain function
// pointer and cannot capture anything.
std::vector<std::array<std::uint8_t, 32>> blocks;
WriteTPFn passOn = nullptr;

int PADLINK_CALL keepBlock(unsigned char* block) {
    std::array<std::uint8_t, 32> copy{};
    // Copies 32 bytes from the pointer, so the block the calibrator passes must be at least that
    // long; the call then goes on to the fake's own WriteTP.
    std::memcpy(copy.data(), block, copy.size());
    blocks.push_back(copy);
    return passOn(block);
}

// The library reads a whole block from the pointer: the text, then zeros, never past it.
TEST(CalibratorRun, CommandsGoOutAsTextInAZeroFilledBlock) {
    Terminal t;
    std::map<std::string, void*> entries = t.pad.entries();
    passOn = reinterpret_cast<WriteTPFn>(entries["WriteTP"]);
    // The entry is swapped before addLibrary, so the calibrator loads keepBlock in place of the
    // fake's function.
    entries["WriteTP"] = reinterpret_cast<void*>(&keepBlock);
    t.host.addLibrary("padlink.dll", entries);
    t.start();
    // Cleared after start(), so only the press of Start, giving cancel and calibrate, and Esc,
    // giving a second cancel, are counted.
    blocks.clear();
    t.pressStart();
    t.esc();
    ASSERT_EQ(blocks.size(), 3u);
    // Each name is expected to be followed by blanks up to 21 characters, with the block's
    // remaining 11 bytes all zero.
    const char* texts[] = {"D1_swcancel          ", "D1_calibrst          ", "D1_swcancel          "};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(blocks[i].data()), 21), texts[i]);
        EXPECT_EQ(std::vector<std::uint8_t>(blocks[i].begin() + 21, blocks[i].end()),
                  std::vector<std::uint8_t>(11, 0));
    }
}

TEST(CalibratorRun, CornerTouchesAnywhereMoveOnAndTheFinalOneMustHitThePicture) {
    Terminal t;
    t.plugIn();
    t.start();
    t.pressStart();
    t.pad.clearJournal();
    EXPECT_TRUE(t.box->Image1->visible());
    EXPECT_TRUE(t.box->Label3->visible());
    EXPECT_FALSE(t.box->Label4->visible());
    // (1024 - 200) / 2 = 412 and (768 - 25) / 2 = 371 with the half dropped.
    EXPECT_EQ(at(*t.box->Label3), "412,371");  // 200 x 25 in the middle of 1024 x 768
    EXPECT_EQ(t.box->Label3->caption(), "Do Not Double Tap");
    // The only wait of the corners is the one before the final target: while it lasts, the
    // screen asks to keep off the panel.
    std::string duringWait = "no wait";
    // Fires at 100 on the host's clock, which falls inside the 300 pause before the final target,
    // so it sees what is shown during the wait.
    t.host.schedule(100, [&] {
        duringWait = t.box->Label4->visible() ? t.box->Label4->caption() : "hidden";
    });

    struct Step {
        const char* what;
        std::function<void(Terminal&)> touch;
        platform::BeepCall beep;
        Pauses pauses;
        int step;
        std::string picture;
    };
    // Touches anywhere advance the run; each one beeps higher, 1000, 1500 and 2000, and moves the
    // picture to the next corner; only the third is followed by a pause.
    const Step steps[] = {
        {"corner 1 on the picture", [](Terminal& t) { t.touchPicture(); }, {1000, 100}, {}, 1,
         "865,640"},
        {"corner 2 on the notice", [](Terminal& t) { t.touch(512, 383); }, {1500, 100}, {}, 2,
         "865,62"},
        {"corner 3 in a blank corner", [](Terminal& t) { t.touch(5, 5); }, {2000, 100}, {300}, 3,
         "480,256"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::size_t mark = t.host.mark();
        s.touch(t);
        EXPECT_EQ(t.host.beeps(mark), Beeps{s.beep});
        EXPECT_EQ(t.host.pauses(mark), s.pauses);
        EXPECT_EQ(t.box->step_n, s.step);
        EXPECT_EQ(at(*t.box->Image1), s.picture);
        EXPECT_TRUE(t.box->Image1->visible());
        // The instruction may be visible only once step 3 is reached.
        EXPECT_FALSE(t.box->Label4->visible() && s.step < 3);
    }
    EXPECT_EQ(duringWait, "Do not touch the panel.");
    // The final step: the instruction instead of the notice, centred.
    EXPECT_FALSE(t.box->Label3->visible());
    ui::Label& instruction = *t.box->Label4;
    ASSERT_TRUE(instruction.visible());
    EXPECT_EQ(instruction.caption(), "A final touch on the + spot to complete the calibration");
    EXPECT_EQ(instruction.left(), (1024 - instruction.width()) / 2);
    EXPECT_EQ(instruction.top(), (768 - instruction.height()) / 2);

    std::size_t mark = t.host.mark();
    t.touch(instruction.left() + 2, instruction.top() + 2);
    // A touch on the instruction, away from the picture, must leave no host event at all and
    // change nothing.
    EXPECT_EQ(t.host.mark(), mark);
    EXPECT_EQ(instruction.caption(), "A final touch on the + spot to complete the calibration");
    EXPECT_TRUE(t.box->visible());

    // The far corner pixel of the picture's 64 x 64 box.
    t.touch(480 + 63, 256 + 63);
    EXPECT_EQ(t.host.beeps(mark), (Beeps{{2500, 100}}));
    EXPECT_FALSE(t.box->visible());
    EXPECT_TRUE(t.main->visible());
    EXPECT_TRUE(t.main->enabled());
    EXPECT_TRUE(t.main->Button1->enabled());
    EXPECT_TRUE(t.pad.journal().empty());
    EXPECT_FALSE(t.app->terminated());
    EXPECT_EQ(t.host.cursorCount(), 0);
}

TEST(CalibratorRun, ATouchBesideTheFinalPictureRestartsWithoutHidingTheCursorAgain) {
    Terminal t;
    t.plugIn();
    t.start();
    t.pressStart();
    t.touchCorners();
    ASSERT_EQ(t.box->step_n, 3);
    t.pad.clearJournal();
    std::size_t mark = t.host.mark();
    // Just left of the picture; the new run starts from the lower left corner.
    t.touch(479, 256 + 10);
    EXPECT_EQ(t.host.pauses(mark), (Pauses{2000, 300, 300}));
    EXPECT_EQ(t.sent(), (Texts{cancelSent, calibrateSent}));
    EXPECT_EQ(t.box->step_n, 0);
    EXPECT_EQ(at(*t.box->Image1), "98,640");
    EXPECT_TRUE(t.box->Label3->visible());
    EXPECT_FALSE(t.box->Label4->visible());
    EXPECT_TRUE(t.box->visible());

    // Refused this time: the message stays, and a further touch beside it tries again.
    t.touchCorners();
    // Set after the corners, so only the restart that follows is refused.
    t.pad.controller(0xA000).faults.refuseCalibration = true;
    t.pad.clearJournal();
    mark = t.host.mark();
    // Any point outside the picture at 480,256 counts as beside it; 5,760 is far from it.
    t.touch(5, 760);
    EXPECT_EQ(t.sent(), (Texts{cancelSent, calibrateSent, cancelSent}));
    EXPECT_EQ(t.host.beeps(mark), (Beeps{{3000, 50}}));
    EXPECT_TRUE(t.box->visible());
    EXPECT_EQ(t.box->Label4->caption(), "Not in the correct spot.  Process reinitiated!");
    EXPECT_FALSE(t.box->Image1->visible());
    t.pad.controller(0xA000).faults.refuseCalibration = false;
    // With the fault cleared, the next touch beside the message tries again and succeeds, starting
    // at step 0.
    t.touch(5, 760);
    EXPECT_EQ(t.box->step_n, 0);
    EXPECT_TRUE(t.box->Image1->visible());

    t.touchCorners();
    t.touchPicture();
    EXPECT_FALSE(t.box->visible());
    Texts cursor;
    // Only the cursor events are kept: a single hide at the first run start and a single show at
    // the end, although the run was restarted twice.
    for (const std::string& e : t.host.events())
        if (e.rfind("cursor", 0) == 0)
            cursor.push_back(e);
    EXPECT_EQ(cursor, (Texts{"cursor hide -> -1", "cursor show -> 0"}));
}

TEST(CalibratorRun, EscCancelsInEveryStepAndEndsTheAutoModes) {
    struct Case {
        const char* commandLine;
        bool sends, ends;
    };
    // Outside debug mode, Esc sends a cancel; with -s or -i it also ends the application; in any
    // mode with -d it sends nothing and ends nothing.
    const Case modes[] = {
        {"", true, false},      {"-s", true, true},      {"-i", true, true},
        {"-d", false, false},   {"-d -s", false, false}, {"-i -d", false, false},
    };
    for (const Case& c : modes) {
        // From 0 to 3 touches covers every step before the final touch.
        for (int touches = 0; touches <= 3; ++touches) {
            SCOPED_TRACE(std::string(c.commandLine) + " after " + std::to_string(touches));
            Terminal t;
            t.plugIn();
            t.start(c.commandLine);
            // The auto modes begin through the countdown, and the others through Start; auto_f is
            // set by readFlags in start().
            if (auto_f)
                t.expire();
            else
                t.pressStart();
            ASSERT_TRUE(t.box->visible());
            for (int i = 0; i < touches; ++i)
                t.touchPicture();
            ASSERT_EQ(t.box->step_n, touches);
            t.pad.clearJournal();
            const std::size_t mark = t.host.mark();
            t.esc();
            EXPECT_EQ(t.sent(), c.sends ? Texts{cancelSent} : Texts{});
            EXPECT_EQ(t.host.pauses(mark), c.sends ? Pauses{300} : Pauses{});
            EXPECT_FALSE(t.box->visible());
            EXPECT_TRUE(t.main->visible());
            EXPECT_TRUE(t.main->enabled());
            EXPECT_TRUE(t.main->Button1->enabled());
            EXPECT_EQ(t.app->terminated(), c.ends);
            // Hidden at the start outside debug mode, shown once by the cancel.
            EXPECT_EQ(t.host.cursorCount(), c.sends ? 0 : 1);
        }
    }
}

TEST(CalibratorRun, OtherKeysDoNothing) {
    Terminal t;
    t.plugIn();
    t.start();
    t.pressStart();
    t.pad.clearJournal();
    // Keys other than Esc are expected to come back unchanged and to send nothing.
    EXPECT_EQ(t.box->keyPress('q'), 'q');
    EXPECT_EQ(t.box->keyPress(13), 13);
    EXPECT_TRUE(t.box->visible());
    EXPECT_TRUE(t.pad.journal().empty());
}

TEST(CalibratorRun, CountdownStartsTheRunAndEachModeEndsAsItShould) {
    struct Case {
        const char* commandLine;
        bool refuse;
        unsigned interval;
        bool targets;  // the target window after the countdown
        bool mainVisible, ends;
        int cursor;
    };
    // -s waits 7000 and keeps the main window; -i waits 500 and does not show it; a refused start
    // under -i ends the program, while -i -d shows the targets all the same.
    const Case cases[] = {
        {"-s", false, 7000, true, true, false, -1},
        // Start comes back for the user.
        {"-s", true, 7000, false, true, false, 0},
        {"-i", false, 500, true, false, false, -1},
        // Nothing left to show: the program ends rather than linger unseen.
        {"-i", true, 500, false, false, true, 0},
        {"-i -d", true, 500, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + (c.refuse ? " refused" : ""));
        Terminal t;
        // The fault is set before plugIn, so the countdown's own run start is refused.
        t.pad.controller(0xA000).faults.refuseCalibration = c.refuse;
        t.plugIn();
        t.start(c.commandLine);
        EXPECT_EQ(t.main->Timer1->interval(), c.interval);
        EXPECT_TRUE(t.main->Timer1->enabled());
        EXPECT_FALSE(t.main->Button1->visible());
        EXPECT_TRUE(t.main->Label1->visible());
        EXPECT_TRUE(t.main->Label2->visible());
        EXPECT_EQ(t.main->Label1->caption(), "Calibration process will start in 5 seconds...");
        EXPECT_EQ(t.main->Label2->caption(),
                  "Please tap on \"EXIT\"  button if you do not wish to proceed.");
        // After the countdown, the timer is off and Start is visible and enabled again, whatever
        // the outcome.
        t.expire();
        EXPECT_FALSE(t.main->Timer1->enabled());
        EXPECT_TRUE(t.main->Button1->visible());
        EXPECT_TRUE(t.main->Button1->enabled());
        EXPECT_EQ(t.box->visible(), c.targets);
        EXPECT_EQ(t.main->visible(), c.mainVisible);
        EXPECT_EQ(t.app->terminated(), c.ends);
        EXPECT_EQ(t.host.cursorCount(), c.cursor);
        // Completing a run that the countdown started ends the application and shows the cursor
        // once more.
        if (c.targets) {
            t.touchCorners();
            t.touchPicture();
            EXPECT_TRUE(t.app->terminated());
            EXPECT_EQ(t.host.cursorCount(), c.cursor + 1);
        }
    }
}

TEST(CalibratorRun, ManualRunsFollowOneAnother) {
    Terminal t;
    t.plugIn();
    t.start();
    EXPECT_FALSE(t.main->Timer1->enabled());
    EXPECT_TRUE(t.main->Button1->visible());
    EXPECT_FALSE(t.main->Label1->visible());
    // In manual mode, runs may follow one another: each completes, leaves the cursor count at 0
    // and leaves the application running.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        t.pressStart();
        ASSERT_TRUE(t.box->visible());
        t.touchCorners();
        t.touchPicture();
        EXPECT_FALSE(t.box->visible());
        EXPECT_FALSE(t.app->terminated());
        EXPECT_EQ(t.host.cursorCount(), 0);
    }
}

TEST(CalibratorRun, TopmostFlagRaisesTheApplicationAtEachRunStart) {
    Terminal t;
    t.plugIn();
    t.start("-t");
    // Not raised at start; only the press of Start raises the application.
    EXPECT_FALSE(t.app->topmost());
    t.pressStart();
    EXPECT_TRUE(t.app->topmost());
}

}  // namespace
}  // namespace touchcal
