// The edge tool's window, headless: the read values in the editors, the edit, up-down and
// check box rules, and what Apply, OK, Cancel and Default send.
#include "common/debug_log.h"
#include "edgetool/edge_form.h"
#include "edgetool/flags.h"
#include "tests/support/terminal.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using touchacc::TForm1;

// TearDown calls closeLog so that no log stays open from one test into the next.
class EdgeEditor : public ::testing::Test, public support::Terminal {
protected:
    // Every test begins with the default bank. A case may replace it with padlink.emplace before
    // start, as the not-sent test does.
    EdgeEditor() { padlink.emplace(sim::defaultBank()); }
    void TearDown() override { closeLog(); }

    // Builds and shows the window as the program does.
    std::unique_ptr<TForm1> start(const char* commandLine = "", bool library = true) {
        // The library is registered before the flags are read and the window is made, so the
        // window's start-up finds it. With library false the window starts without padlink.dll.
        if (library)
            host.addLibrary("padlink.dll", padlink->entries());
        touchacc::readFlags(commandLine);
        auto form = std::make_unique<TForm1>();
        form->show();
        return form;
    }

    // The window binds the controller at 0xA000 by default. Its fields therefore set what the
    // start-up reads report, and they show what Apply wrote.
    sim::Controller& a000() { return padlink->controller(0xA000); }

    // What the window sent after start-up.
    std::vector<std::string> sent() { return padlink->journalLines("WriteTP a000 44315f736574"); }

    // Edit1 to Edit8 in order. The read test below shows they hold left, right, top and bottom
    // margin, then left, right, top and bottom compensation.
    std::vector<std::string> editTexts(const TForm1& f) {
        std::vector<std::string> texts;
        for (const ui::Edit* e :
             {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8})
            texts.push_back(e->text());
        return texts;
    }
    // The positions come in the same order as the editors' texts.
    std::vector<int> positions(const TForm1& f) {
        std::vector<int> p;
        for (const ui::UpDown* u : {f.UpDown1, f.UpDown2, f.UpDown3, f.UpDown4, f.UpDown5,
                                    f.UpDown6, f.UpDown7, f.UpDown8})
            p.push_back(u->position());
        return p;
    }
    // The order is Left, Right, Top, Bottom, as the read test's cases label them.
    std::vector<bool> checks(const TForm1& f) {
        return {f.CheckBox1->checked(), f.CheckBox2->checked(), f.CheckBox3->checked(),
                f.CheckBox4->checked()};
    }
};

TEST_F(EdgeEditor, ReadValuesLandInTheEditorsAndGoBackWithTheSwitchRule) {
    struct Case {
        int reported;
        std::vector<bool> boxes;  // Left, Right, Top, Bottom
        std::string switchByte;
    };
    // Per these cases, 0x08 is Left, 0x10 Right, 0x02 Top and 0x04 Bottom. Apply adds 0x01 when
    // any box is set and sends 00 when none is, so a reported lone 0x01 shows no box and goes back
    // as 00.
    const Case cases[] = {
        {0x08, {true, false, false, false}, "09"},
        {0x01, {false, false, false, false}, "00"},
        {0x1E, {true, true, true, true}, "1f"},
        {0x06, {false, false, true, true}, "07"},
        {0x00, {false, false, false, false}, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        padlink->clearJournal();
        a000().edgeMask = static_cast<std::uint8_t>(c.reported);
        // The controller's order is top, bottom, left, right, while the editors run left, right,
        // top, bottom. The expected texts below are these numbers reordered.
        a000().margins = {{11, 22, 33, 200}};  // top, bottom, left, right
        a000().comp = {{44, 55, 66, 0}};
        auto f = start();
        EXPECT_EQ(checks(*f), c.boxes);
        EXPECT_EQ(editTexts(*f),
                  (std::vector<std::string>{"33", "200", "11", "22", "66", "0", "44", "55"}));
        EXPECT_EQ(positions(*f), (std::vector<int>{33, 200, 11, 22, 66, 0, 44, 55}));
        // Button3 is Apply. After the switch byte, the first block carries 0b 16 21 c8, which is
        // 11, 22, 33 and 200 back in the controller's order. The second block carries 2c 37 42 00,
        // the compensation 44, 55, 66 and 0.
        f->Button3->click();
        EXPECT_EQ(sent(), (std::vector<std::string>{
                              "WriteTP a000 44315f73657465646765" + c.switchByte + "0b1621c80000",
                              "WriteTP a000 44315f73657463612c3742000000000000",
                          }));
    }
}

TEST_F(EdgeEditor, EditTakesADecimalFrom0To255AndElse0) {
    struct Case {
        const char* typed;
        const char* shown;
        int value;
    };
    // Anything that is not a whole decimal from 0 to 255 shows as 0: an empty text, a sign,
    // trailing letters, and a value past int. Leading zeros are dropped, so 007 shows 7.
    const Case cases[] = {
        {"", "0", 0}, {"-5", "0", 0},       {"300", "0", 0},     {"abc", "0", 0},
        {"12a", "0", 0}, {"007", "7", 7},   {"200", "200", 200}, {"255", "255", 255},
        {"256", "0", 0}, {"99999999999", "0", 0},
    };
    auto f = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Edit1 is the left margin, so the typed value must reach the up-down and
        // m_margin[edgeLeft] as well as the text.
        ASSERT_TRUE(f->Edit1->type(c.typed));
        EXPECT_EQ(f->Edit1->text(), c.shown);
        EXPECT_EQ(f->UpDown1->position(), c.value);
        EXPECT_EQ(f->m_margin[edgeLeft], c.value);
    }
}

TEST_F(EdgeEditor, UpDownStepsItsRowWithinTheRange) {
    // In top, bottom, left, right order, this makes Edit8 start at 0, Edit6 at 255 and Edit7 at
    // 50.
    a000().comp = {{50, 0, 50, 255}};  // bottom compensation 0, right 255
    auto f = start();
    // A step past either end of the range leaves the value where it was; it does not wrap.
    f->UpDown8->press(ui::arrowDown);
    EXPECT_EQ(f->Edit8->text(), "0");
    f->UpDown6->press(ui::arrowUp);
    EXPECT_EQ(f->Edit6->text(), "255");
    f->UpDown7->press(ui::arrowUp);
    f->UpDown7->press(ui::arrowUp);
    EXPECT_EQ(f->Edit7->text(), "52");
    // Two steps up move top compensation from 50 to 52, and m_comp keeps the controller's top,
    // bottom, left, right order.
    EXPECT_EQ(f->m_comp, (std::array<std::int32_t, 4>{{52, 0, 50, 255}}));
}

TEST_F(EdgeEditor, CheckBoxesSetTheirEdgeBitAndApplyDropsALoneAnyBit) {
    struct Case {
        const char* what;
        std::vector<ui::CheckBox* TForm1::*> clicks;
        std::string switchByte;
    };
    // With edgeMask 0 every box starts off, and the default bank's margins send as 32, which is
    // 50. For example, Left and Top give 0x08 + 0x02 + 0x01 = 0x0b, and all four minus Top give
    // 0x08 + 0x10 + 0x04 + 0x01 = 0x1d.
    const Case cases[] = {
        {"Left on and off again", {&TForm1::CheckBox1, &TForm1::CheckBox1}, "00"},
        {"Left and Top", {&TForm1::CheckBox1, &TForm1::CheckBox3}, "0b"},
        {"Right", {&TForm1::CheckBox2}, "11"},
        {"Bottom", {&TForm1::CheckBox4}, "05"},
        {"all, then Top off", {&TForm1::CheckBox1, &TForm1::CheckBox2, &TForm1::CheckBox3,
                               &TForm1::CheckBox4, &TForm1::CheckBox3}, "1d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        padlink->clearJournal();
        a000().edgeMask = 0;
        auto f = start();
        // Each entry is a pointer to a CheckBox member, so one list can click any box on the
        // freshly made window.
        for (auto box : c.clicks)
            ((*f).*box)->click();
        f->Button3->click();
        EXPECT_EQ(sent().at(0),
                  "WriteTP a000 44315f73657465646765" + c.switchByte + "323232320000");
    }
}

TEST_F(EdgeEditor, ApplySendsBothBlocksWithTheWaitBetweenThemAndNoReply) {
    auto f = start();
    padlink->clearJournal();
    const std::size_t mark = host.mark();
    std::vector<std::string> duringWait;
    bool applyEnabledDuringWait = true;
    // The callback runs during Apply's wait, so it sees the journal and the button state between
    // the two blocks.
    host.schedule(1, [&] {
        duringWait = padlink->journal();
        applyEnabledDuringWait = f->Button3->enabled();
    });
    f->Button3->click();
    // Only the edge block has gone out during the wait, and Apply stays disabled until both blocks
    // are sent.
    EXPECT_EQ(duringWait,
              (std::vector<std::string>{"WriteTP a000 44315f7365746564676500323232320000"}));
    EXPECT_FALSE(applyEnabledDuringWait);
    EXPECT_TRUE(f->Button3->enabled());
    EXPECT_EQ(padlink->journal(), (std::vector<std::string>{
                                 "WriteTP a000 44315f7365746564676500323232320000",
                                 "WriteTP a000 44315f7365746361323232320000000000",
                             }));
    // Each Apply gives one 1000 Hz beep of 100 ms and one 800 ms pause, and no reply is read back.
    EXPECT_EQ(host.beeps(mark), (std::vector<platform::BeepCall>{{1000, 100}}));
    EXPECT_EQ(host.pauses(mark), std::vector<unsigned>{800});
}

TEST_F(EdgeEditor, ApplyInDebugModeSendsNothingButStillWaits) {
    // With -d the writes are skipped, yet the beep and the 800 ms pause still happen and no
    // message box shows.
    auto f = start("-d", true);
    const std::size_t mark = host.mark();
    f->Button3->click();
    EXPECT_TRUE(padlink->journalLines("WriteTP").empty());
    EXPECT_EQ(host.beeps(mark), (std::vector<platform::BeepCall>{{1000, 100}}));
    EXPECT_EQ(host.pauses(mark), std::vector<unsigned>{800});
    EXPECT_TRUE(host.boxes(mark).empty());
}

// Without a controller, or with one that refuses, Apply and OK say what was not sent, and
// OK keeps the window with the user's values.
TEST_F(EdgeEditor, ApplyAndOkSayWhatWasNotSentAndOkKeepsTheWindow) {
    // blocks counts WriteTP calls. A refusing controller gets one attempt at the first block, and
    // no second block follows.
    struct Case {
        const char* what;
        bool library;
        bool controller;  // of the first family
        bool refuses;
        std::size_t blocks;  // written, refused ones included
        std::vector<platform::BeepCall> beeps;
        const char* box;
    };
    const Case cases[] = {
        {"no library", false, true, false, 0, {}, "No touch device found, nothing was sent!"},
        {"no controller", true, false, false, 0, {}, "No touch device found, nothing was sent!"},
        {"a refusing controller", true, true, true, 1, {{1000, 100}},
         "The touch device refused D1_setedge, the edge settings were not written!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bank holding only 0xA200 has no controller of the default family, so nothing binds.
        padlink.emplace(c.controller ? sim::defaultBank() : support::bankOf({0xA200}));
        if (c.refuses)
            a000().faults.refuseWrite = true;
        auto f = start("", c.library);
        f->CheckBox1->click();
        // Apply is clicked first, then OK. Each must show one box, beep only when a write was
        // tried, skip the pause, and leave the window visible with Apply enabled.
        for (ui::Button* button : {f->Button3, f->Button1}) {
            padlink->clearJournal();
            const std::size_t mark = host.mark();
            button->click();
            EXPECT_EQ(sent().size(), c.blocks);
            EXPECT_EQ(host.beeps(mark), c.beeps);
            EXPECT_TRUE(host.pauses(mark).empty());
            ASSERT_EQ(host.boxes(mark).size(), 1u);
            EXPECT_EQ(host.boxes(mark)[0].text, c.box);
            EXPECT_EQ(host.boxes(mark)[0].caption, "Tormalin USB Touch Acceleration Tool");
            EXPECT_TRUE(f->visible());
            EXPECT_TRUE(f->Button3->enabled());
        }
        // The user's click on Left survives both failed sends.
        EXPECT_TRUE(f->CheckBox1->checked());
    }
}

TEST_F(EdgeEditor, OkAppliesAndClosesCancelOnlyCloses) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        padlink->clearJournal();
        // 0x09 shows Left checked, and the click clears it. OK then sends switch byte 00 and the
        // simulated mask becomes 0, while Cancel leaves 0x09 untouched.
        a000().edgeMask = 0x09;
        auto f = start();
        f->CheckBox1->click();
        (ok ? f->Button1 : f->Button2)->click();
        EXPECT_FALSE(f->visible());
        EXPECT_EQ(sent().size(), ok ? 2u : 0u);
        EXPECT_EQ(a000().edgeMask, ok ? 0 : 0x09);
    }
}

TEST_F(EdgeEditor, DefaultShowsTheFactoryValuesAndSendsNothingUntilApply) {
    a000().edgeMask = 0x1F;
    a000().margins = {{1, 2, 3, 4}};
    a000().comp = {{5, 6, 7, 8}};
    auto f = start();
    // Button4 is Default. It resets the boxes and all eight values to 50 in the window only.
    f->Button4->click();
    EXPECT_EQ(checks(*f), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(editTexts(*f), std::vector<std::string>(8, "50"));
    EXPECT_EQ(positions(*f), std::vector<int>(8, 50));
    EXPECT_TRUE(sent().empty());

    // Apply sends the factory values, not the 1 to 8 the controller reported.
    f->Button3->click();
    EXPECT_EQ(sent(), (std::vector<std::string>{
                          "WriteTP a000 44315f7365746564676500323232320000",
                          "WriteTP a000 44315f7365746361323232320000000000",
                      }));
}

}  // namespace
