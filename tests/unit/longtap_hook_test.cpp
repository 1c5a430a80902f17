// The long-press hook's logic, as the library's glue drives it: per-process load, presses
// measured in whole seconds, the decision on release, and the hook's install and removal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "longtap/hook.h"
#include "tests/unit/longtap_fake_hook_host.h"

namespace longtap {
namespace {

using Events = std::vector<std::string>;

// These are message numbers as the log prints them: move, down and up appear as w=200, w=201 and
// w=202.
constexpr unsigned move = 0x200, down = wmLButtonDown, up = wmLButtonUp;
constexpr unsigned ncDown = wmNcLButtonDown, ncUp = wmNcLButtonUp;
constexpr unsigned rightDown = 0x204, rightUp = 0x205;
constexpr Handle module = 7;

// A right click is two mouse_event calls. A report is one post to the launcher window (0x1a,
// printed as 26) that ends in the release x. Without a launcher, there is a 500 Hz beep of 100 ms
// instead.
const Events rightClick{"mouse_event 8", "mouse_event 16"};
const Events report{"post 26 1324 4660 300"};
const Events beep{"beep 500 100"};

// A message seen with hcNoRemove arrives again when it is removed. The cases below check that this
// second arrival does not count as a second press.
constexpr int peek = hcNoRemove;

// x is passed as mouse's last argument, the value a report carries.
struct Step {
    unsigned msg;
    std::time_t at;  // seconds after the load
    long x = 300;
    int code = hcAction;
};

struct PressCase {
    const char* name;
    const char* atLoad;   // the settings file at load; nullptr: missing
    const char* atPress;  // the file from the first step on
    const char* launcher; // the launcher window's title; "": none
    std::vector<Step> steps;
    Events expected;
    int reads;  // times the settings file was opened, the load's included
};

// These settings mean dly 5 and dlz 2. A hold under 2 s does nothing, 2 to 4 s gives a right
// click, and 5 s or more reports to the launcher.
const char* const line52 = "5,2,40960,43008\n";
// The launcher's window titles, as the hook looks for them.
const char* const shown = " Tormalin USB Touch Calibrator Auto Launcher  v1.00";
// Both titles are tried, as TheOlderLauncherTitleIsFoundToo checks.
const char* const shownOld = " Tormalin USB Touch Calibrator Auto Launcher  v1.00.8";
// The same line in a file larger than a long-press file can be: read as no file.
const std::string oversized = line52 + std::string(300, ' ');

// reads counts the load's read plus one per press start while the process is still on. A dly of 0
// never reports, and a dlz of 0 never right-clicks, so 0,0 switches measuring off at load and no
// later press reads the file. A lost release is covered by the next press: it restarts the timing,
// and the release after it is measured from there.
const PressCase pressCases[] = {
    {"DefaultLineMeasuresNothingAndNeverReadsAgain", "0,0,40960,43008\n", "0,2,40960,43008\n",
     shown, {{down, 0}, {up, 5}, {ncDown, 10}, {ncUp, 13}}, {}, 1},
    {"HeldOneSecondDoesNothing", line52, line52, shown, {{down, 0}, {up, 1}}, {}, 2},
    {"HeldExactlyDlzGivesARightClick", line52, line52, shown, {{down, 0}, {up, 2}},
     rightClick, 2},
    {"HeldFourGivesARightClick", line52, line52, shown, {{down, 0}, {up, 4}},
     rightClick, 2},
    {"HeldDlyReportsToTheLauncherWithoutARightClick", line52, line52, shown,
     {{down, 0}, {up, 5}}, report, 2},
    {"HeldAcrossTheDelayWithMovesReportsOnce", line52, line52, shown,
     {{down, 0}, {move, 2}, {move, 5}, {move, 6}, {up, 7}, {up, 8}}, report, 2},
    {"HeldDlyWithoutALauncherOnlyBeeps", line52, line52, "", {{down, 0}, {up, 5}}, beep, 2},
    {"TheOlderLauncherTitleIsFoundToo", line52, line52, shownOld, {{down, 0}, {up, 9}},
     report, 2},
    {"ReportCarriesTheReleaseXAlone", line52, line52, shown,
     {{down, 0, 10}, {up, 6, -200}}, {"post 26 1324 4660 -200"}, 2},
    {"SecondPressRestartsTheTiming", line52, line52, shown,
     {{down, 0}, {down, 3}, {up, 5}}, rightClick, 3},
    {"ReleaseLostThenAShortTapDoesNothing", line52, line52, shown,
     {{down, 0}, {down, 7200}, {up, 7201}}, {}, 3},
    {"ReleaseLostThenANonClientTapDoesNothing", "0,2\n", "0,2\n", shown,
     {{ncDown, 0}, {move, 60}, {ncDown, 3600}, {ncUp, 3600}}, {}, 3},
    {"PeekedThenRemovedCountsOnceFromTheFirstSight", line52, line52, shown,
     {{down, 0, 300, peek}, {down, 2}, {up, 5}}, report, 2},
    {"PeekedTwiceThenRemovedIsStillOnePress", line52, line52, shown,
     {{down, 0, 300, peek}, {down, 1, 300, peek}, {down, 2}, {up, 4}}, rightClick, 2},
    {"PeekedReleaseEndsThePressOnce", line52, line52, shown,
     {{down, 0, 300, peek}, {down, 0}, {move, 3}, {up, 6, 300, peek}, {up, 6}}, report, 2},
    {"APressAtAnotherPlaceAfterAPeekIsNew", line52, line52, shown,
     {{down, 0, 300, peek}, {down, 3, 40}, {up, 5, 40}}, rightClick, 3},
    {"MovesAndRightButtonKeepThePressOpen", line52, line52, shown,
     {{down, 0}, {move, 1}, {rightDown, 1}, {rightUp, 1}, {up, 2}}, rightClick, 2},
    {"NonClientPressEndedByClientRelease", line52, line52, shown,
     {{ncDown, 0}, {up, 3}}, rightClick, 2},
    {"ClientPressEndedByNonClientRelease", line52, line52, shown,
     {{down, 0}, {ncUp, 3}}, rightClick, 2},
    {"ReleaseWithoutPressDoesNothing", line52, line52, shown,
     {{up, 0}, {ncUp, 3}, {move, 4}}, {}, 1},
    {"FileMissingAtPressStartSwitchesTheProcessOff", line52, nullptr, shown,
     {{down, 0}, {up, 3}, {down, 10}, {up, 16}}, {}, 2},
    {"FileReadAgainAtEachPress", "0,2\n", "5,0\n", shown,
     {{down, 0}, {up, 3}, {down, 10}, {up, 15}}, report, 3},
    {"ZeroThreeRightClicksAndNeverCalibrates", "0,3\n", "0,3\n", shown,
     {{down, 0}, {up, 2}, {down, 10}, {up, 13}, {down, 20}, {up, 40}}, {
         "mouse_event 8", "mouse_event 16", "mouse_event 8", "mouse_event 16"}, 4},
    {"TenZeroIgnoresFourAndReportsTen", "10,0\n", "10,0\n", shown,
     {{down, 0}, {up, 4}, {down, 10}, {up, 20}}, report, 3},
    {"OutOfRangeAtPressBecomesFiveAndTwo", "0,3\n", "3,9\n", shown,
     {{down, 0}, {up, 4}, {down, 10}, {up, 15}}, {"mouse_event 8", "mouse_event 16",
     "post 26 1324 4660 300"}, 3},
    {"MissingAtLoadMeasuresNothing", nullptr, line52, shown, {{down, 0}, {up, 5}}, {},
     1},
    {"OversizedFileAtPressStartSwitchesTheProcessOff", line52, oversized.c_str(), shown,
     {{down, 0}, {up, 3}, {down, 10}, {up, 16}}, {}, 2},
    {"OversizedAtLoadMeasuresNothing", oversized.c_str(), line52, shown,
     {{down, 0}, {up, 5}}, {}, 1},
};

// Each PressCase runs twice, once gated and once with every message. OutOfRangeAtPress shows a
// press-time read is ranged like the load: 3,9 becomes 5,2, so a 4 s hold right-clicks and a 5 s
// hold reports.
class HookPress : public ::testing::TestWithParam<PressCase> {};

// gated: as the glue calls it, only the messages wants() lets through; otherwise every one.
Events run(const PressCase& c, bool gated, int& reads) {
    FakeHookHost host;
    Hook hook{host};
    // The launcher title is set before attach, because the load looks for the launcher window.
    if (c.atLoad) host.settings = c.atLoad;
    host.launcherTitleShown = c.launcher;
    hook.attach(module, host.thread);
    // From here on the host serves atPress, or no file at all, so every read after the load sees
    // it.
    if (c.atPress)
        host.settings = c.atPress;
    else
        host.settings.reset();
    // Step times are offsets from the clock value at the load.
    std::time_t loaded = host.now;
    for (const Step& s : c.steps) {
        host.now = loaded + s.at;
        // With gated false the logic must itself ignore what it does not want, and still give the
        // same events and reads.
        if (!gated || hook.wants(s.code, s.msg)) hook.mouse(s.code, s.msg, 0x100, s.x);
    }
    reads = host.settingsReads;
    return host.events;
}

TEST_P(HookPress, DecidesOnRelease) {
    const PressCase& c = GetParam();
    for (bool gated : {true, false}) {
        int reads = 0;
        EXPECT_EQ(run(c, gated, reads), c.expected) << (gated ? "gated" : "every message");
        EXPECT_EQ(reads, c.reads) << (gated ? "gated" : "every message");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HookPress, ::testing::ValuesIn(pressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// As these cases show, the hook range is: dly must be 0 or 4 to 15, else it becomes 5; dlz must be
// 0 to 3, else it becomes 2. The delays start at 0, so a lone 9 leaves dlz at 0.
TEST(HookLoad, BringsTheDelaysIntoRange) {
    struct Case {
        const char* text;
        int dly, dlz;
    };
    const Case cases[] = {
        {"3,2,40960,43008\n", 5, 2}, {"16,0\n", 5, 0},  {"-1,7\n", 5, 2},
        {"4,1\n", 4, 1},             {"15,3\n", 15, 3}, {"9\n", 9, 0},
    };
    for (const Case& c : cases) {
        FakeHookHost host;
        Hook hook{host};
        host.settings = c.text;
        hook.attach(module, host.thread);
        EXPECT_EQ(hook.delays().dly, c.dly) << c.text;
        EXPECT_EQ(hook.delays().dlz, c.dlz) << c.text;
    }
}

// A press-time read starts from the current delays, so a lone number replaces only dly.
TEST(HookLoad, ASingleNumberAtAPressLeavesDlzAsItWas) {
    FakeHookHost host;
    Hook hook{host};
    host.settings = line52;
    hook.attach(module, host.thread);
    host.settings = "9\n";
    hook.mouse(0, down, 0x100, 0);
    EXPECT_EQ(hook.delays().dly, 9);
    EXPECT_EQ(hook.delays().dlz, 2);
}

// The first message of a process looks for the log; after that, without one, only the
// press edges reach the logic. A negative code never does: its record is not to be read.
TEST(HookLoad, WithoutALogOnlyThePressEdgesReachTheLogic) {
    FakeHookHost host;
    Hook hook{host};
    host.settings = line52;
    hook.attach(module, host.thread);
    // Before the first message the log has not been looked for, so any non-negative code is
    // wanted.
    EXPECT_TRUE(hook.wants(0, move));
    EXPECT_FALSE(hook.wants(-1, move));
    // This first call looks for the log and finds none. From now on an idle process wants only
    // down and ncDown.
    hook.mouse(0, move, 0x100, 0);
    for (unsigned msg : {move, up, ncUp, rightDown, rightUp})
        EXPECT_FALSE(hook.wants(0, msg)) << msg;
    EXPECT_TRUE(hook.wants(0, down));
    EXPECT_TRUE(hook.wants(3, ncDown));
    EXPECT_FALSE(hook.wants(-1, down));
    hook.mouse(0, down, 0x100, 0);
    // While measuring, releases and new presses are wanted, but moves and the right button are
    // not.
    ASSERT_TRUE(hook.measuring());
    for (unsigned msg : {move, rightDown, rightUp}) EXPECT_FALSE(hook.wants(0, msg)) << msg;
    for (unsigned msg : {up, ncUp, down, ncDown}) EXPECT_TRUE(hook.wants(0, msg)) << msg;
    EXPECT_FALSE(hook.wants(-1, up));

    // With a log, every non-negative message is wanted, so each one can be logged.
    FakeHookHost logged;
    logged.logExists = true;
    Hook withLog{logged};
    withLog.attach(module, logged.thread);
    withLog.mouse(0, move, 0x100, 0);
    EXPECT_TRUE(withLog.wants(0, move));
    EXPECT_FALSE(withLog.wants(-1, move));
}

// ops runs in order. results holds the return values, expected the host events, and heldAtEnd
// whether a hook handle remains.
struct HookCase {
    const char* name;
    bool log;
    bool refuseHook, refuseUnhook;
    const char* ops;  // o = openHook, c = closeHook
    std::vector<int> results;
    Events expected;
    bool heldAtEnd;
};

// Opening an installed hook installs nothing more and returns 0, and a refused install returns 2
// and holds nothing. Closing with no hook returns 0. A refused unhook returns 0 but keeps the
// handle, so the next close tries it again. Boxes and flushes appear only when the log exists.
const HookCase hookCases[] = {
    {"OpenTwiceInstallsOne", false, false, false, "oo", {0, 0}, {"set hook 7"}, true},
    {"OpenTwiceWithLog", true, false, false, "oo", {0, 0}, {"set hook 7", "flush", "flush"},
     true},
    {"OpenRefused", false, true, false, "o", {2}, {"set hook 7"}, false},
    {"OpenRefusedWithLog", true, true, false, "o", {2},
     {"set hook 7", "flush", "box SetWinHook failed"}, false},
    {"CloseWithoutHook", false, false, false, "c", {0}, {}, false},
    {"CloseWithoutHookWithLog", true, false, false, "c", {0},
     {"box hHook==NULL", "box closeHook failed"}, false},
    {"OpenCloseOpen", false, false, false, "oco", {0, 0, 0},
     {"set hook 7", "unhook 64", "set hook 7"}, true},
    {"CloseRefusedKeepsTheHook", false, false, true, "occ", {0, 0, 0},
     {"set hook 7", "unhook 64", "unhook 64"}, true},
    {"CloseRefusedWithLog", true, false, true, "oc", {0, 0},
     {"set hook 7", "flush", "unhook 64", "box closeHook failed"}, true},
};

class HookInstall : public ::testing::TestWithParam<HookCase> {};

TEST_P(HookInstall, ResultsAndBoxes) {
    const HookCase& c = GetParam();
    FakeHookHost host;
    Hook hook{host};
    host.logExists = c.log;
    host.hookRefused = c.refuseHook;
    host.unhookRefused = c.refuseUnhook;
    hook.attach(module, host.thread);
    std::vector<int> results;
    for (const char* op = c.ops; *op; ++op)
        results.push_back(*op == 'o' ? hook.openHook() : hook.closeHook());
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(host.events, c.expected);
    EXPECT_EQ(hook.hook() != 0, c.heldAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, HookInstall, ::testing::ValuesIn(hookCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HookLog, WritesEveryStepOfAProcessLife) {
    FakeHookHost host;
    Hook hook{host};
    host.logExists = true;
    host.settings = line52;
    host.launcherTitleShown = shown;
    hook.attach(module, host.thread);
    hook.openHook();
    host.now = 1001;
    hook.mouse(0, down, 0x100, 300);
    host.now = 1002;
    hook.mouse(0, move, 0x100, 300);
    host.now = 1007;
    hook.mouse(3, up, 0x100, 300);
    hook.closeHook();
    // A different thread sends the thread notices and the detach, so their lines show tid=3d.
    host.thread = 0x3d;
    hook.threadAttached();
    hook.threadDetached();
    hook.detach();

    // The release at 1007 comes 6 s after the press at 1001, past dly 5, so the launcher gets a
    // report. Each moumh line after the press shows its start, 1001. The tid=44 in the hook lines
    // is 0x2c in decimal.
    EXPECT_EQ(host.log,
              " dll attached at 1000, tid=2c, dly=5, dlz=2, hiAc=0x1a \n"
              " in openHook(), hHook=(nil), tid=44, tm=1000 \n"
              " hMod=0x7, hiAc=0x1a \n"
              " hHooked=0x40, lerr=0, time=Mon Jan 05 09:07:03 2015\n \n"
              " moumh( c=0, w=201, l=100 ), tid=2c,2c, dly=5, dlz=2, tm=1001, 0,0 \n"
              " -- hiAc=0x1a, tm1=1001, tm2=0, fd=0x5e, dly=5, dlz=2 \n"
              " moumh( c=0, w=200, l=100 ), tid=2c,2c, dly=5, dlz=2, tm=1002, 1001,0 \n"
              " moumh( c=3, w=202, l=100 ), tid=2c,2c, dly=5, dlz=2, tm=1007, 1001,0 \n"
              " ++ hiAc=0x1a, tm1=1001, tm2=1007 \n"
              " in closeHook(), hHook=0x40, tid=44, tm=1007 \n"
              " tid=44, UnHooked=1, lerr=0 \n"
              " thread attached at 1007, tid=3d \n"
              " thread detached at 1007, tid=3d \n"
              " dll detached at 1007, tid=3d \n");
    EXPECT_EQ(host.events, (Events{"set hook 7", "flush", "post 26 1324 4660 300", "flush",
                                   "unhook 64", "close log"}));
    // After detach the hook no longer holds the launcher window.
    EXPECT_EQ(hook.launcher(), 0u);
}

// The load runs under the loader lock of every hooked process: the log is looked for at the
// first call from outside it, once, and its first line still tells of the load.
TEST(HookLog, IsLookedForOnceAtTheFirstCallAfterTheLoad) {
    struct Case {
        const char* first;
        std::function<void(Hook&)> call;
        std::string firstLines;
    };
    // No launcher title is set here, so the load line shows hiAc=(nil).
    const std::string attached = " dll attached at 1000, tid=2c, dly=5, dlz=2, hiAc=(nil) \n";
    const Case cases[] = {
        {"mouse", [](Hook& h) { h.mouse(0, move, 0x100, 300); },
         attached + " moumh( c=0, w=200, l=100 ), tid=2c,2c, dly=5, dlz=2, tm=1003, 0,0 \n"},
        {"closeHook", [](Hook& h) { h.closeHook(); },
         attached + " in closeHook(), hHook=(nil), tid=44, tm=1003 \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        FakeHookHost host;
        Hook hook{host};
        host.logExists = true;
        host.settings = line52;
        hook.attach(module, host.thread);
        // Neither the load nor a thread notice looks for the log, so nothing has been written yet.
        hook.threadAttached();
        EXPECT_EQ(host.logLooks, 0);
        EXPECT_EQ(host.log, "");
        host.now = 1003;
        // The call is made twice, and only the first looks for the log. The log then starts with
        // the load's line, written late, followed by this call's own line.
        c.call(hook);
        c.call(hook);
        EXPECT_EQ(host.logLooks, 1);
        EXPECT_EQ(host.log.substr(0, c.firstLines.size()), c.firstLines);
    }
}

// A log on a network drive would stall every process at every look: only a local fixed
// drive is used, and without the log no box shows.
TEST(HookLog, OffALocalFixedDriveThereIsNoLog) {
    FakeHookHost host;
    Hook hook{host};
    host.logExists = true;
    host.logDriveLocal = false;
    host.hookRefused = true;
    host.settings = line52;
    hook.attach(module, host.thread);
    // The refused install shows no box, because without a usable log boxes are off.
    EXPECT_EQ(hook.openHook(), hookFailed);
    hook.mouse(0, move, 0x100, 300);
    hook.detach();
    EXPECT_EQ(host.log, "");
    EXPECT_EQ(host.events, (Events{"set hook 7"}));
    // With no log, an idle process no longer wants moves.
    EXPECT_FALSE(hook.wants(0, move));
}

// Every hooked process appends to one file: it ends at 1 MB with one last line, written
// once, and a process that finds it full writes nothing. Its boxes still show.
TEST(HookLog, StopsAtOneMegabyteWithOneLastLine) {
    FakeHookHost host;
    Hook hook{host};
    host.logExists = true;
    // 1048576 - 1048409 leaves 167 bytes: the load line and one moumh line. The closing line then
    // lands exactly on 1 MB, as the assertion below checks.
    host.logSizeAtOpen = 1048409;  // room for the load's line and one more, then the last
    hook.attach(module, host.thread);
    // Three moves are sent, but only one moumh line fits before the closing line.
    for (int i = 0; i < 3; ++i) hook.mouse(0, move, 0x100, 300);
    EXPECT_EQ(host.log,
              " dll attached at 1000, tid=2c, dly=0, dlz=0, hiAc=(nil) \n"
              " moumh( c=0, w=200, l=100 ), tid=2c,2c, dly=0, dlz=0, tm=1000, 0,0 \n"
              " longtap.log full at 1 MB: no more lines \n");
    EXPECT_EQ(host.logSizeAtOpen + static_cast<long>(host.log.size()), 1048576);
    // Filling the log flushes and closes it, and after that moves are no longer wanted.
    EXPECT_EQ(host.events, (Events{"flush", "close log"}));
    EXPECT_FALSE(hook.wants(0, move));
    hook.closeHook();
    // The boxes still show after the log is closed, because the log existed at load.
    EXPECT_EQ(host.events, (Events{"flush", "close log", "box hHook==NULL", "box closeHook failed"}));

    FakeHookHost later;
    Hook full{later};
    later.logExists = true;
    // With 40 bytes left the first line does not fit, so nothing is written. The detach still
    // closes the log.
    later.logSizeAtOpen = 1048576 - 40;
    full.attach(module, later.thread);
    full.mouse(0, move, 0x100, 300);
    full.detach();
    EXPECT_EQ(later.log, "");
    EXPECT_EQ(later.events, (Events{"close log"}));
}

TEST(HookLog, WithoutTheFileNothingIsWrittenAndNoBoxShows) {
    FakeHookHost host;
    Hook hook{host};
    host.settings = line52;
    host.hookRefused = true;
    hook.attach(module, host.thread);
    EXPECT_EQ(hook.openHook(), hookFailed);
    hook.mouse(0, down, 0x100, 300);
    // A 5 s hold with line52 reaches dly, and with no launcher shown the hook beeps.
    host.now += 5;
    hook.mouse(0, up, 0x100, 300);
    hook.detach();
    EXPECT_EQ(host.log, "");
    // With no log file there is no flush, and the refused install shows no box.
    EXPECT_EQ(host.events, (Events{"set hook 7", "beep 500 100"}));
}

}  // namespace
}  // namespace longtap
