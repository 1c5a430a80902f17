// The calibrator's start and end, headless: the single-instance test, the log, the caption,
// the binding with its silent failures, the monitor choice and the shutdown.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calibrator/entry.h"
#include "calibrator/monitor_choice.h"
#include "tests/unit/calibrator_fixture.h"

namespace touchcal {
namespace {

using Beeps = std::vector<platform::BeepCall>;
using Texts = std::vector<std::string>;

// The caption used when touchcal.ini supplies no line; every expected caption below either starts
// with it or replaces it entirely.
const std::string design = designCaption;

// Formats an address with the same "%p" the program's log uses, so the expected log text matches
// however the platform's printf writes addresses.
std::string pointer(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

// Runs the whole program entry once in headless mode, setting only the command line in its start
// arguments; the result is the program's exit code.
int runEntry(const char* commandLine) {
    return touchcalMain({nullptr, nullptr, commandLine, 1}, ui::Mode::Headless);
}

// With an instance already running, the entry brings forward the window whose class and title both
// match, then beeps once and returns 0, calling no device entry.
TEST(CalibratorStart, ASecondStartBringsTheFirstForwardAndEnds) {
    Terminal t;
    t.plugIn();
    t.host.writeFile("\\touchcal.log", "first run\n");
    const platform::WindowRef first = t.host.addWindow("TApplication", appTitle);
    t.host.addWindow("TApplication", "Tormalin USB Touch Acceleration Tool");
    EXPECT_EQ(runEntry("-i"), 0);
    const std::vector<platform::FakeEvent>& events = t.host.eventList();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, platform::FakeEventKind::Find);
    EXPECT_EQ(events[1].kind, platform::FakeEventKind::Forward);
    // Only the first window is brought forward; the second has the same class but another title.
    EXPECT_EQ(events[1].a, static_cast<std::int64_t>(first));
    EXPECT_EQ(t.host.beeps(), (Beeps{{1000, 100}}));
    EXPECT_TRUE(t.pad.journal().empty());
    // The log keeps its earlier text: this path neither rewrites the file nor adds to it.
    EXPECT_EQ(t.host.readFile("\\touchcal.log"), "first run\n");
}

// A full start and end under "-x" replaces the earlier log text with the header, the binding
// lines, the version dump and the window placement, in that order.
TEST(CalibratorStart, LogOfAWholeStartAndEndReplacesTheLastOne) {
    Terminal t;
    // Version bytes 1, 4 and 7 appear in the D1_rfwver dump as its eleventh, twelfth and
    // thirteenth values.
    t.pad.controller(0xA000).version = {{1, 4, 7}};
    t.plugIn();
    t.host.writeFile("\\touchcal.log", "earlier run\n");
    const auto entries = t.pad.entries();
    const auto entry = [&](const char* name) { return pointer(entries.at(name)); };
    // The library handle that the log prints as hm, formatted with pointer so it matches the log's
    // own "%p" output.
    const std::string hm = pointer(reinterpret_cast<void*>(0x10000000));
    EXPECT_EQ(runEntry("-x"), 0);
    // The window is centred on the 1024-pixel screen: (1024 − 436) / 2 = 294, the same left the 96
    // dpi row of the scaling test expects; the final "\n\n" is what closing the log writes.
    const std::string expected =
        " ----------- 940623,970415 ------------- Mon Jan 05 09:07:03 2015\n"
        " touchcal3, cmd=-x \n"
        " in ::Form1 at 10000 \n"
        " LoadLibrary( padlink.dll )=" + hm + " \n"
        " GetProcAddress( OpenPadlink )=" + entry("OpenPadlink") + " \n"
        " GetProcAddress( WriteTP )=" + entry("WriteTP") + " \n"
        " GetProcAddress( ReadTP )=" + entry("ReadTP") + " \n"
        " GetProcAddress( ClosePadlink )=" + entry("ClosePadlink") + " \n"
        " GetProcAddress( SetID )=" + entry("SetID") + " \n"
        " ofp()=0, sal_f=0 \n"
        " in wrtp( D1_rfwver ), hm=" + hm + ", wfp=" + entry("WriteTP") + ", rfp=" +
        entry("ReadTP") + " \n"
        " D1_rfwver=  20  44  0  0  0  0  0  0  0  0  1  4  7  0  0  0  0 \n"
        " in FormShow at 10800 \n"
        " snd_f=0 \n"
        " snd_f=0, idx=0, scrleft=0, scrwidth=1024, width=436, left=294 \n"  // 96 dpi
        "\n\n";
    EXPECT_EQ(t.host.readFile("\\touchcal.log"), expected);
}

TEST(CalibratorStart, RunStartIsLoggedWithTheReplyAndTheMonitor) {
    Terminal t;
    t.plugIn();
    t.start();
    // The expected text starts at the Start press, so nothing from the start itself lands in the
    // file.
    t.withLog();
    t.pressStart();
    // Resetting the app ends the run, which closes the log so the whole block can be read back.
    t.app.reset();
    // " %c" writes the reply's zero bytes as they are.
    const std::string zero(" \0", 2);
    // The reply's first two bytes print as " %c" each, giving three spaces and a D; the loop adds
    // the ten zero bytes 2 to 11, then the two letters and three trailing zeros make up the 17
    // bytes the hex part lists.
    std::string chars = "   D";
    for (int i = 2; i < 12; ++i)
        chars += zero;
    chars += " o k" + zero + zero + zero;
    const std::string reply = " 20 44 0 0 0 0 0 0 0 0 0 0 6f 6b 0 0 0 - " + chars;
    const std::string expected = " in Button1Click, hm=" +
                                 pointer(reinterpret_cast<void*>(0x10000000)) +
                                 ", dbg_f=0 \n"
                                 " buf[]=" + reply +
                                 "\n scrw=1024, scrh=768 \n"
                                 " snd_f=0, mon#=1, primary=1 \n"
                                 " Top=0, Left=0, scrw=1024, scrh=768 \n"
                                 " aboutbox top=0, left=0 \n"
                                 "\n\n";
    EXPECT_EQ(t.host.readFile("\\touchcal.log"), expected);
}

// The caption is the first line of touchcal.ini or the design caption, then with -f a stamp from
// the program file's time, then a dot and two characters taken from the controller's version
// reply.
TEST(CalibratorStart, CaptionFromTheFileTheStampAndTheVersion) {
    struct Case {
        const char* what;
        const char* commandLine;
        std::function<void(Terminal&)> arrange;
        std::string caption;
    };
    // The stamp keeps day, month name, hour and minute of this time, so its seconds never appear
    // in ".03Nov1745".
    const std::time_t built = platform::FakeHost::calendarTime(2014, 11, 3, 17, 45, 9);
    const Case cases[] = {
        {"design and version", "", [](Terminal&) {}, design + ".14"},
        {"first line of the file", "",
         [](Terminal& t) { t.host.writeFile("touchcal.ini", "Lane 3 Calibration\r\nnext\r\n"); },
         "Lane 3 Calibration.14"},
        {"cut at the first unprintable character", "",
         [](Terminal& t) { t.host.writeFile("touchcal.ini", "Lane\t3\n"); }, "Lane.14"},
        {"empty first line", "",
         [](Terminal& t) { t.host.writeFile("touchcal.ini", "\r\nnext\r\n"); }, ".14"},
        {"empty file", "", [](Terminal& t) { t.host.writeFile("touchcal.ini", ""); },
         design + ".14"},
        {"254 characters at most", "",
         [](Terminal& t) { t.host.writeFile("touchcal.ini", std::string(300, 'x') + "\n"); },
         std::string(254, 'x') + ".14"},
        {"Windows-1252 file: the user's code page", "",
         [](Terminal& t) { t.host.writeFile("touchcal.ini", "Kasse 3 \x96 K\xFC" "che\r\n"); },
         "Kasse 3 \xE2\x80\x93 K\xC3\xBC" "che.14"},
        {"UTF-8 file with its byte-order mark", "",
         [](Terminal& t) {
             // The byte-order mark is dropped and the UTF-8 text passes through unchanged, unlike
             // the previous case, whose code-page bytes are converted to UTF-8.
             t.host.writeFile("touchcal.ini", "\xEF\xBB\xBFKasse 3 \xE2\x80\x93 K\xC3\xBC" "che\n");
         },
         "Kasse 3 \xE2\x80\x93 K\xC3\xBC" "che.14"},
        {"UTF-8 cut at 254 bytes keeps no half character", "",
         [](Terminal& t) {
             // The limit counts the file's bytes together with the three-byte mark: 3 + 250 + 3 =
             // 256 exceeds 254, so the cut falls inside the last character, which is dropped
             // whole; without the mark, 253 bytes would have fitted.
             t.host.writeFile("touchcal.ini", "\xEF\xBB\xBF" + std::string(250, 'x') + "\xE2\x80\x93\n");
         },
         std::string(250, 'x') + ".14"},
        {"254 characters of the code page", "",
         [](Terminal& t) { t.host.writeFile("touchcal.ini", std::string(300, '\xFC') + "\n"); },
         [] {
             // Each code-page byte becomes two UTF-8 bytes, so 254 characters come out as 508
             // bytes: the limit counts the file's characters, not the caption's bytes.
             std::string u;
             for (int i = 0; i < 254; ++i)
                 u += "\xC3\xBC";
             return u;
         }() + ".14"},
        {"a byte the code page leaves unassigned cuts the line", "",
         [](Terminal& t) { t.host.writeFile("touchcal.ini", std::string("MZ\x90\x00\x03", 5)); },
         "MZ.14"},
        {"DEL cuts the line", "", [](Terminal& t) { t.host.writeFile("touchcal.ini", "Lane\x7F" "3\n"); },
         "Lane.14"},
        {"version bytes of 0x50 and more: characters of the code page", "",
         [](Terminal& t) { t.pad.controller(0xA000).version = {{0x50, 0xCC, 9}}; },
         design + ".\xE2\x82\xAC\xC3\xBC"},
        {"invalid version reply", "",
         [](Terminal& t) { t.pad.controller(0xA000).faults.badVersion = true; }, design + ".00"},
        {"stamp of touchcal.exe here", "-f",
         [built](Terminal& t) {
             // The file only has to exist; its time, not its content, makes the stamp.
             t.host.writeFile("touchcal.exe", "MZ");
             t.host.setFileTime("touchcal.exe", built);
         },
         design + ".03Nov1745.14"},
        {"stamp of the running program elsewhere", "-f",
         [built](Terminal& t) {
             // The stamp follows the running program's own path, not a touchcal.exe in the current
             // folder.
             t.host.setProgramPath("D:\\KIT\\touchcal.exe");
             t.host.writeFile("D:\\KIT\\touchcal.exe", "MZ");
             t.host.setFileTime("D:\\KIT\\touchcal.exe", built);
         },
         design + ".03Nov1745.14"},
        {"no program file: no stamp", "-f", [](Terminal&) {}, design + ".14"},
        {"stamp only with -f", "",
         [built](Terminal& t) {
             t.host.writeFile("touchcal.exe", "MZ");
             t.host.setFileTime("touchcal.exe", built);
         },
         design + ".14"},
        {"file, stamp and version", "-f",
         [built](Terminal& t) {
             t.host.writeFile("touchcal.ini", "Lane 3\n");
             t.host.writeFile("touchcal.exe", "MZ");
             t.host.setFileTime("touchcal.exe", built);
         },
         "Lane 3.03Nov1745.14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Terminal t;
        // Version 1, 4, 9 gives ".14": the first two bytes become the suffix and the third is not
        // used; cases that need another version set it in arrange, which runs after this line.
        t.pad.controller(0xA000).version = {{1, 4, 9}};
        c.arrange(t);
        t.plugIn();
        t.start(c.commandLine);
        EXPECT_EQ(t.main->caption(), c.caption);
    }
}

// The journal shows which entries were called, the caption suffix whether a version reply was
// read, and the beeps and box how a failure is reported; a missing entry ends the start early and
// releases the library with no beep and no box.
TEST(CalibratorStart, BindsInItsOwnOrderAndStopsAtEachFailure) {
    struct Case {
        const char* what;
        const char* commandLine;
        std::function<void(Terminal&)> arrange;
        Texts calls;
        std::string suffix;
        Beeps beeps;
        bool box;
        int libraries;  // still loaded
        bool early;
    };
    // Installs padlink.dll with one entry left out, used instead of plugIn.
    const auto without = [](const char* entry) {
        return [entry](Terminal& t) {
            t.host.addLibrary("padlink.dll", t.pad.entriesWithout(entry));
        };
    };
    const auto plugged = [](Terminal& t) { t.plugIn(); };
    const Case cases[] = {
        {"default controller", "", plugged, {"OpenPadlink a000 -> 0", "WriteTP", "ReadTP"}, ".40",
         {}, false, 1, false},
        {"-8 selects 0xA200 first", "-8", plugged,
         {"SetID 0 a200 0", "OpenPadlink a200 -> 0", "WriteTP", "ReadTP"}, ".40", {}, false, 1,
         false},
        {"no library", "", [](Terminal&) {}, {}, "", {{2000, 100}, {2000, 100}}, false, 0, true},
        {"no library in debug mode", "-d", [](Terminal&) {}, {}, "", {{2000, 100}, {2000, 100}},
         false, 0, true},
        {"no OpenPadlink", "", without("OpenPadlink"), {}, "", {}, false, 0, true},
        {"no WriteTP", "", without("WriteTP"), {}, "", {}, false, 0, true},
        {"no ReadTP", "", without("ReadTP"), {}, "", {}, false, 0, true},
        {"no ClosePadlink", "", without("ClosePadlink"), {}, "", {}, false, 0, true},
        {"no SetID, -8", "-8", without("SetID"), {}, "", {}, false, 0, true},
        {"no controller", "",
         [](Terminal& t) {
             // With the bank emptied, OpenPadlink finds no controller and returns 1, so the start
             // closes the link and shows the no-device box.
             t.pad.bank().clear();
             t.plugIn();
         },
         {"OpenPadlink none -> 1", "ClosePadlink"}, "", {}, true, 0, true},
        {"no controller in debug mode goes on", "-d",
         [](Terminal& t) {
             // In debug mode the same refusal goes on to the version exchange, which gives ".00",
             // and the library stays loaded.
             t.pad.bank().clear();
             t.plugIn();
         },
         {"OpenPadlink none -> 1", "WriteTP", "ReadTP"}, ".00", {}, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Terminal t;
        c.arrange(t);
        t.start(c.commandLine);
        Texts calls;
        // WriteTP and ReadTP lines are cut at their first space, so cases need not spell out the
        // blocks; all other lines are compared whole.
        for (const std::string& line : t.pad.journal())
            calls.push_back(line.rfind("WriteTP", 0) == 0 || line.rfind("ReadTP", 0) == 0
                                ? line.substr(0, line.find(' '))
                                : line);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(t.main->caption(), design + c.suffix);
        EXPECT_EQ(t.host.beeps(), c.beeps);
        const std::vector<platform::BoxCall> noDevice{
            {"No touch device found!", "Tormalin Touch Calibrator3"}};
        EXPECT_EQ(t.host.boxes(), c.box ? noDevice : std::vector<platform::BoxCall>{});
        EXPECT_EQ(t.host.openLibraries(), c.libraries);
        // Every case, failing or not, makes exactly one load attempt, by full path.
        EXPECT_EQ(t.host.loads(), Texts{"C:\\TOUCH\\padlink.dll"});
        EXPECT_EQ(t.main->endedEarly(), c.early);
        // Only a construction that reached the monitor choice moves the window.
        EXPECT_EQ(t.main->left() != 0, !c.early);
    }
}

// Both expected places fit a 544 by 374 window centred on its monitor: (1024 − 544) / 2 = 240 and
// (768 − 374) / 2 = 197 on the wide one, 1024 + (800 − 544) / 2 = 1152 and (600 − 374) / 2 = 113
// on the small one.
TEST(CalibratorStart, MainWindowAndTargetsGoToTheChosenMonitor) {
    using platform::Monitor;
    struct Case {
        const char* what;
        const char* commandLine;
        std::vector<Monitor> monitors;
        int index;
        std::string mainAt, boxAt, pictureAt;
    };
    // Without -2 the primary monitor is chosen wherever it is listed; with -2 the non-primary one,
    // and with only one monitor -2 still gives index 0.
    const Monitor wide{0, 0, 1024, 768, true, 1}, small{1024, 0, 800, 600, false, 2};
    const Monitor widePlain{0, 0, 1024, 768, false, 1}, smallPrimary{1024, 0, 800, 600, true, 2};
    const Case cases[] = {
        {"one monitor", "", {wide}, 0, "240,197", "0,0 1024x768", "98,640"},
        {"one monitor, -2", "-2", {wide}, 0, "240,197", "0,0 1024x768", "98,640"},
        {"-2: the non-primary one", "-2", {wide, small}, 1, "1152,113", "1024,0 800x600", "72,495"},
        {"primary listed second", "", {widePlain, smallPrimary}, 1, "1152,113", "1024,0 800x600",
         "72,495"},
        {"primary listed second, -2", "-2", {widePlain, smallPrimary}, 0, "240,197",
         "0,0 1024x768", "98,640"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Terminal t;
        t.host.setMonitors(c.monitors);
        t.plugIn();
        t.start(c.commandLine);
        // snd_f holds the chosen monitor's index in the host's list.
        EXPECT_EQ(snd_f, c.index);
        const auto at = [](const ui::Control& w) {
            return std::to_string(w.left()) + "," + std::to_string(w.top());
        };
        EXPECT_EQ(at(*t.main), c.mainAt);
        t.pressStart();
        // The box covers the chosen monitor exactly, while the picture's place is relative to the
        // box, which is why 72 lies left of the monitor's 1024.
        EXPECT_EQ(at(*t.box) + " " + std::to_string(t.box->width()) + "x" +
                      std::to_string(t.box->height()),
                  c.boxAt);
        EXPECT_EQ(at(*t.box->Image1), c.pictureAt);
    }
}

// 120 dpi is the design size; the other settings scale by dpi / 120 and round: 537 × 96 / 120 =
// 429.6 gives 430, 537 × 144 / 120 = 644.4 gives 644, fonts 20 become 16 and 24.
TEST(CalibratorStart, WindowsAreScaledFromTheirDesignFor120DotsPerInch) {
    struct Case {
        int pixelsPerInch;
        int clientWidth, clientHeight;
        std::string mainAt;
        int labelFont, buttonFont;
        std::string noticeBox;
        int messageFont;
    };
    const Case cases[] = {
        {96, 430, 278, "294,232", 16, 16, "432,374 160x20", 24},
        {120, 537, 348, "240,197", 20, 20, "412,371 200x25", 30},
        {144, 644, 418, "187,162", 24, 24, "392,369 240x30", 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelsPerInch);
        Terminal t;
        t.pixelsPerInch = c.pixelsPerInch;
        t.plugIn();
        t.start();
        EXPECT_EQ(t.main->clientWidth(), c.clientWidth);
        EXPECT_EQ(t.main->clientHeight(), c.clientHeight);
        EXPECT_EQ(std::to_string(t.main->left()) + "," + std::to_string(t.main->top()), c.mainAt);
        EXPECT_EQ(t.main->Label1->font().height, c.labelFont);
        EXPECT_EQ(t.main->Button1->font().height, c.buttonFont);
        // The two countdown lines span the whole client area.
        EXPECT_EQ(t.main->Label1->width(), c.clientWidth);
        t.pressStart();
        const ui::Label& notice = *t.box->Label3;
        // The notice stays centred in the 1024-pixel box: (1024 − 200) / 2 = 412, (1024 − 160) / 2
        // = 432, (1024 − 240) / 2 = 392.
        EXPECT_EQ(std::to_string(notice.left()) + "," + std::to_string(notice.top()) + " " +
                      std::to_string(notice.width()) + "x" + std::to_string(notice.height()),
                  c.noticeBox);
        EXPECT_EQ(t.box->Label4->font().height, c.messageFont);
        // Screen pixels at any setting: the picture, the monitor, the target places.
        EXPECT_EQ(t.box->Image1->width(), 64);
        EXPECT_EQ(t.box->Image1->height(), 64);
        EXPECT_EQ(t.box->width(), 1024);
        EXPECT_EQ(t.box->Image1->left(), 98);
        EXPECT_EQ(t.box->Image1->top(), 640);
    }
}

// With -d and no library the start ends early, yet Start still opens the target box across the
// whole monitor; -2 finds no second monitor, so the primary one is used.
TEST(CalibratorStart, DebugModeWithoutTheLibraryRunsOnThePrimaryMonitor) {
    Terminal t;
    t.host.setMonitors({{0, 0, 1024, 768, true, 1}});
    t.start("-d -2");
    ASSERT_TRUE(t.main->endedEarly());
    t.pressStart();
    ASSERT_TRUE(t.box->visible());
    EXPECT_EQ(t.box->width(), 1024);
}

// Resetting the app runs the shutdown: a bound library gets one cancel block for controller a000
// and ClosePadlink between a 1000 Hz and a 2000 Hz beep, and no library stays loaded; without a
// library only the beeps remain.
TEST(CalibratorStart, ShutdownCancelsClosesAndReleasesBetweenTwoBeeps) {
    struct Case {
        const char* what;
        const char* commandLine;
        bool plugged;
        Texts calls;
    };
    const Case cases[] = {
        {"bound", "", true, {"WriteTP a000 44315f737763616e63656c202020202020", "ClosePadlink"}},
        {"bound in debug mode", "-d", true,
         {"WriteTP a000 44315f737763616e63656c202020202020", "ClosePadlink"}},
        {"no library", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Terminal t;
        if (c.plugged)
            t.plugIn();
        t.start(c.commandLine);
        // Clearing the journal and marking the host limit the checks to what the shutdown does.
        t.pad.clearJournal();
        const std::size_t mark = t.host.mark();
        t.app.reset();
        EXPECT_EQ(t.pad.journal(), c.calls);
        EXPECT_EQ(t.host.beeps(mark), (Beeps{{1000, 100}, {2000, 100}}));
        EXPECT_EQ(t.host.openLibraries(), 0);
    }
}

}  // namespace
}  // namespace touchcal
