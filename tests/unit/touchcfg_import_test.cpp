// touchcfg import against virtual controllers: the bytes and waits it sends, which equal what
// the manager's writePage and the edge tool's Apply send for the same values; what a file
// with problems, a missing controller or a refusing one leaves; warnings; the terminal files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/cmdbuf.h"
#include "common/controller_settings.h"
#include "common/cursor_hiding.h"
#include "common/launcher.h"
#include "edgetool/edge_form.h"
#include "edgetool/flags.h"
#include "manager/main_form.h"
#include "manager/settings_model.h"
#include "tests/support/terminal.h"
#include "touchcfg/import.h"
#include "touchcfg/program.h"

namespace touchcfg {

namespace {

using Strings = std::vector<std::string>;
using support::block;

// Registry key under the current user whose Arrow value the pointer tests read and change.
const char* const cursorsKey = "Control Panel\\Cursors";

class TouchcfgImport : public ::testing::Test, public support::Terminal {
protected:
    void SetUp() override {
        // Zeroes the shared command buffer and creates the cursors key. c:\longtap.ini starts with
        // the old contents, which later tests check are left alone when an import stops.
        std::memset(cmdBuf, 0, sizeof cmdBuf);
        host.addRegKey(platform::RegRoot::CurrentUser, cursorsKey);
        host.writeFile("c:\\longtap.ini", "0,0,40960,43008\n");
    }

    // The set commands written to pid, the queries left out.
    Strings sets(int pid) const {
        // Depends on written and commands returning lists of the same length in the same order;
        // the name at i selects the raw line at i.
        const Strings lines = written(pid);
        const Strings names = commands(pid);
        Strings out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (const char* c : settingsCommands)
                if (names[i] == c)
                    out.push_back(lines[i]);
        return out;
    }

    // The text as a whole file, with the closing line of every export.
    ExitCode run(const std::string& text, Strings args = {"import", "t.ini"}) {
        // Appends the closing line every complete export has, so a test's text only needs its
        // sections.
        return runFile(text + "; end of settings\r\n", std::move(args));
    }
    ExitCode runFile(const std::string& content, Strings args = {"import", "t.ini"}) {
        // Console is reset on each run, so out and err hold only this run's output.
        host.writeFile("t.ini", content);
        console = Console{};
        return runTouchcfg(args, "touchcfg", console);
    }

    // Splits on '\n' and drops the '\n' itself; an empty text gives no lines.
    Strings lines(const std::string& text) {
        Strings out;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            out.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return out;
    }

    Console console;
};

// One family's values, each apart from the factory value.
const char* const firstSection =
    "[first]\n"
    "enable = 5\n"
    "touch_mode = 1\n"
    "double_click_area = 40\n"
    "beep = 1\n"
    "beep_frequency = 30\n"
    "beep_duration = 90\n"
    "mode_aux1 = 51\n"
    "mode_aux2 = 7\n"
    "suspend = 1\n"
    "startup_time = 9\n"
    "edge_top = 1\n"
    "edge_bottom = 0\n"
    "edge_left = 1\n"
    "edge_right = 0\n"
    "margin_top = 11\n"
    "margin_bottom = 22\n"
    "margin_left = 33\n"
    "margin_right = 44\n"
    "compensation_top = 55\n"
    "compensation_bottom = 66\n"
    "compensation_left = 77\n"
    "compensation_right = 88\n";

// The six commands as the manager and the edge tool send them for these values.
const Strings firstWrites{
    block(0xA000, "D1_modeopt", {1, 40, 51, 7}),
    block(0xA000, "D1_mbmodeopt", {1}),
    block(0xA000, "D1_buzopt", {1, 30, 90, 0xA8, 255, 90}),
    block(0xA000, "D1_setedge", {0x0B, 11, 22, 33, 44}),
    block(0xA000, "D1_setca", {55, 66, 77, 88}),
    block(0xA000, "D1_stssm", {1, 0, 0, 9}),
};

// The six commands to a000 with its factory settings, as an import without values sends them.
const Strings firstFactory{
    block(0xA000, "D1_modeopt", {1, 32, 50, 0}),
    block(0xA000, "D1_mbmodeopt", {1}),
    block(0xA000, "D1_buzopt", {1, 20, 50, 0xA8, 170, 50}),
    block(0xA000, "D1_setedge", {0, 50, 50, 50, 50}),
    block(0xA000, "D1_setca", {50, 50, 50, 50}),
    block(0xA000, "D1_stssm", {0, 0, 0, 5}),
};

// Firmware 3.9.5 has a suspend mode, unlike the default 4.0.0, so the stssm values from the file
// are written as they are.
sim::Controller suspendController(int pid) {
    sim::Controller c = sim::defaultController(pid);
    c.version = {{3, 9, 5}};
    return c;
}

TEST_F(TouchcfgImport, SendsTheManagersSixCommandsWithTheirWaits) {
    plugIn({suspendController(0xA000)});
    const std::size_t since = host.mark();
    ASSERT_EQ(run(firstSection), exitDone) << console.err;
    EXPECT_EQ(sets(0xA000), firstWrites);
    EXPECT_EQ(console.out, "a000 [first]: written\nlongtap.ini, c:\\longtap.ini: 0,0,40960,0\n");
    EXPECT_EQ(console.err, "");
    // Five reads of 800 ms each, then the writes 800 ms apart with none after the last.
    EXPECT_EQ(host.pauses(since), (std::vector<unsigned>{800, 800, 800, 800, 800, 800, 800,
                                                          800, 800, 800}));
}

TEST_F(TouchcfgImport, BytesEqualTheManagersWritePageAndTheEdgeToolsApply) {
    plugIn({suspendController(0xA000)});
    ASSERT_EQ(run(firstSection), exitDone);
    const Strings fromImport = sets(0xA000);

    padlink->clearJournal();
    touchman::PageWrite page;
    // The page carries the same values as firstSection, so writePage's six blocks must match the
    // import's byte for byte.
    page.touch = {5, 40, 51, 1, 1, 30, 90, 7};
    page.acc = 0;
    page.edgeTop = page.edgeLeft = true;
    page.margins = {{11, 22, 33, 44}};
    page.comps = {{55, 66, 77, 88}};
    page.suspend = true;
    page.startup = 9;
    Padlink link{&touchman::exchangeStyle};
    ASSERT_EQ(touchman::writePage(link, 0xA000, page), 0);
    EXPECT_EQ(sets(0xA000), fromImport);

    // The edge tool shows a controller holding these edge values and applies them.
    sim::Controller& a = padlink->controller(0xA000);
    a.edgeMask = 0x0A;
    a.margins = {{11, 22, 33, 44}};
    a.comp = {{55, 66, 77, 88}};
    touchacc::readFlags("");
    // The journal is cleared again after show() as well, so only what the apply button sends is
    // compared.
    padlink->clearJournal();
    {
        auto tool = std::make_unique<touchacc::TForm1>();
        tool->show();
        padlink->clearJournal();
        tool->Button3Click();
    }
    // The filter keeps the tool's two edge writes, which must equal the import's setedge and setca
    // at positions 3 and 4.
    EXPECT_EQ(padlink->journalLines("WriteTP a000 44315f736574"),
              (Strings{fromImport[3], fromImport[4]}));
}

TEST_F(TouchcfgImport, KeysLeftOutKeepTheControllersValues) {
    sim::Controller a = sim::defaultController(0xA000);
    a.settings = {{1, 60, 52, 2, 0, 12, 70, 3}};
    a.edgeMask = 0x11;
    a.margins = {{1, 2, 3, 4}};
    a.comp = {{5, 6, 7, 8}};
    plugIn({a});
    // Only beep_frequency and edge_top are given. The rest come from the controller: modeopt and
    // buzopt take their bytes from the stored settings, and the edge mask 0x11 becomes 0x13 with
    // only the top bit added.
    ASSERT_EQ(run("[first]\nbeep_frequency = 1\nedge_top = 1\n"), exitDone) << console.err;
    EXPECT_EQ(sets(0xA000), (Strings{
                                   block(0xA000, "D1_modeopt", {1, 60, 52, 3}),
                                   block(0xA000, "D1_mbmodeopt", {2}),
                                   block(0xA000, "D1_buzopt", {0, 1, 70, 0xA8, 8, 70}),
                                   block(0xA000, "D1_setedge", {0x13, 1, 2, 3, 4}),
                                   block(0xA000, "D1_setca", {5, 6, 7, 8}),
                                   block(0xA000, "D1_stssm", {0, 0, 0, 5}),
                               }));
}

TEST_F(TouchcfgImport, AProblemSendsNothing) {
    struct Case {
        const char* what;
        sim::Bank bank;
        std::string content;
        Strings err;
    } cases[] = {
        {"three problems",
         support::bankOf({0xA000}),
         "[first]\nbeep_frequency = -1\nbeep_duration = 256\nedge = 1\n; end of settings\n",
         {"t.ini:2: beep_frequency: -1 is out of range (allowed: 0 to 255)",
          "t.ini:3: beep_duration: 256 is out of range (allowed: 0 to 255)",
          "t.ini:4: edge: unknown key in [first]"}},
        {"a section missing for a controller present",
         support::bankOf({0xA000, 0xAA00}),
         "[first]\nbeep = 1\n[terminal]\ncursor = shown\n; end of settings\n",
         {"t.ini:5: [second]: section missing for the controller aa00 that is present"}},
        {"an empty file", support::bankOf({0xA000}), "",
         {"t.ini:0: no section (allowed: [first], [second], [terminal])",
          "t.ini:0: file is cut short: its last line is not \"; end of settings\"",
          "t.ini:0: [first]: section missing for the controller a000 that is present"}},
        // A cut at a line end leaves a sound file without its closing line; one inside a
        // line can leave a value that is in range, and only the missing line tells.
        {"cut at a line end", support::bankOf({0xA000}),
         "[first]\r\nbeep = 1\r\n[terminal]\r\ncursor = shown\r\n",
         {"t.ini:4: file is cut short: its last line is not \"; end of settings\""}},
        {"cut inside a value", support::bankOf({0xA000}), "[first]\r\nbeep_frequency = 3",
         {"t.ini:2: file is cut short: its last line is not \"; end of settings\""}},
        {"cut inside the closing line", support::bankOf({0xA000}),
         "[first]\r\nbeep = 1\r\n\r\n; end of sett",
         {"t.ini:4: file is cut short: its last line is not \"; end of settings\""}},
    };
    // Every case must send nothing, leave c:\longtap.ini as it was and wait not at all. This holds
    // both for a plain import and for --check, which report the same errors.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugIn(c.bank);
        const std::size_t since = host.mark();
        for (const char* flag : {"", "--check"}) {
            Strings args{"import", "t.ini"};
            if (*flag)
                args.insert(args.begin() + 1, flag);
            EXPECT_EQ(runFile(c.content, args), exitBadFile);
            EXPECT_EQ(lines(console.err), c.err);
            EXPECT_EQ(console.out, "");
        }
        EXPECT_EQ(padlink->journalLines("WriteTP"), Strings{});
        EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,40960,43008\n");
        EXPECT_EQ(host.pauses(since), std::vector<unsigned>{});
    }
}

TEST_F(TouchcfgImport, CheckOfASoundFileSendsNothing) {
    plugIn(support::bankOf({0xA000}));
    EXPECT_EQ(run(firstSection, {"import", "--check", "t.ini"}), exitDone);
    EXPECT_EQ(console.out, "t.ini: no problems found\n");
    EXPECT_EQ(padlink->journalLines("WriteTP"), Strings{});
    // The controllers were only looked for.
    EXPECT_EQ(padlink->journalLines("OpenPadlink"),
              (Strings{"OpenPadlink a000 -> 0", "OpenPadlink a200 -> 1", "OpenPadlink aa00 -> 1"}));
}

TEST_F(TouchcfgImport, NoControllerExits3) {
    plugIn({});
    EXPECT_EQ(run(firstSection), exitNoController);
    EXPECT_EQ(console.err, "touchcfg: no touch controller found\n");
    // With no controller, the run exits before touching the long-press file.
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,40960,43008\n");
}

TEST_F(TouchcfgImport, ARefusingControllerStopsTheImportAndTheReportSaysWhatWasSent) {
    sim::Bank bank = support::bankOf({0xA000, 0xA200});
    bank[0].version = {{3, 9, 5}};
    plugIn(bank);
    // The fault is set after plugIn so the bank A200 was created with is unchanged, and only its
    // opening fails.
    padlink->controller(0xA200).faults.refuseOpen = true;
    EXPECT_EQ(run(std::string(firstSection) + "[second]\nbeep = 0\n[terminal]\ncursor = hidden\n"),
              exitNotWritten);
    EXPECT_EQ(sets(0xA000), firstWrites);
    EXPECT_EQ(written(0xA200), Strings{});
    EXPECT_EQ(console.out, "a000 [first]: written\n");
    EXPECT_EQ(console.err,
              "touchcfg: the controller of [second] could not be opened (no controller of the "
              "family opens); import stopped\n"
              "  a000 [first] received D1_modeopt, D1_mbmodeopt, D1_buzopt, D1_setedge, "
              "D1_setca, D1_stssm\n"
              "  not written: longtap.ini, c:\\longtap.ini, the pointer\n");
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,40960,43008\n");
    // The pointer was not written either, so the Arrow value is still absent.
    EXPECT_EQ(host.regString(platform::RegRoot::CurrentUser, cursorsKey, "Arrow"), std::nullopt);
}

// Whatever was not written is named on a line of its own, and the run exits 4; what could be
// written still was.
TEST_F(TouchcfgImport, WhatWasNotWrittenIsNamedAndTheRunExits4) {
    enum class Fault { firstRefuses, secondRefuses, localFile, everyFlush, registry };
    struct Case {
        const char* what;
        Fault fault;
        // These counts include a refused command, since the refused block is still written.
        std::size_t a000, a200;  // set commands written, a refused one included
        std::string out, err;
        const char* local;  // what each long-press file holds afterwards
        const char* drive;
    };
    const char* const old = "0,0,40960,43008\n";
    // What both files hold after a successful import of right_button_delay = 2.
    const char* const fresh = "0,2,40960,41472\r\n";
    const Case cases[] = {
        {"the first refuses a command", Fault::firstRefuses, 1, 0, "",
         "touchcfg: a000 [first] refused D1_modeopt, the commands after it were not sent; "
         "import stopped\n"
         "  nothing was sent\n"
         "  not written: longtap.ini, c:\\longtap.ini, the pointer\n",
         old, old},
        {"the second refuses a command", Fault::secondRefuses, 6, 1,
         "a000 [first]: written\n",
         "touchcfg: a200 [second] refused D1_modeopt, the commands after it were not sent; "
         "import stopped\n"
         "  a000 [first] received D1_modeopt, D1_mbmodeopt, D1_buzopt, D1_setedge, "
         "D1_setca, D1_stssm\n"
         "  not written: longtap.ini, c:\\longtap.ini, the pointer\n",
         old, old},
        {"longtap.ini read-only", Fault::localFile, 6, 6,
         "a000 [first]: written\na200 [second]: written\nc:\\longtap.ini: 0,2,40960,41472\n"
         "pointer hidden\n",
         "touchcfg: longtap.ini: not written, cannot be renamed over the old file\n", old,
         fresh},
        {"no file flushes", Fault::everyFlush, 6, 6,
         "a000 [first]: written\na200 [second]: written\npointer hidden\n",
         "touchcfg: longtap.ini: not written, cannot be flushed\n"
         "touchcfg: c:\\longtap.ini: not written, cannot be flushed\n",
         old, old},
        {"the cursor scheme refuses", Fault::registry, 6, 6,
         "a000 [first]: written\na200 [second]: written\n"
         "longtap.ini, c:\\longtap.ini: 0,2,40960,41472\n",
         "touchcfg: the pointer: the Arrow value of Control Panel\\Cursors was not written\n",
         fresh, fresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case plugs in a fresh bank and resets both files, so no case sees another's writes.
        plugIn(support::bankOf({0xA000, 0xA200}));
        host.writeFile("longtap.ini", old);
        host.writeFile("c:\\longtap.ini", old);
        host.setReadOnly("longtap.ini", c.fault == Fault::localFile);
        // everyFlush makes each file replacement report notFlushed, so neither long-press file
        // changes; the other cases let replacements succeed.
        host.failReplaces(c.fault == Fault::everyFlush ? platform::FileReplace::notFlushed
                                                       : platform::FileReplace::done);
        host.refuseRegistryWrites(c.fault == Fault::registry);
        if (c.fault == Fault::firstRefuses)
            padlink->controller(0xA000).faults.refuseWrite = true;
        if (c.fault == Fault::secondRefuses)
            padlink->controller(0xA200).faults.refuseWrite = true;
        // The sections are empty apart from two terminal keys, so each controller gets its factory
        // values, which is why sets(0xA000) is compared with the start of firstFactory.
        EXPECT_EQ(run("[first]\n[second]\n[terminal]\nright_button_delay = 2\ncursor = hidden\n",
                      {"import", "--force", "t.ini"}),
                  exitNotWritten);
        EXPECT_EQ(sets(0xA000), Strings(firstFactory.begin(), firstFactory.begin() + c.a000));
        EXPECT_EQ(sets(0xA200).size(), c.a200);
        EXPECT_EQ(console.out, c.out);
        EXPECT_EQ(console.err, c.err);
        EXPECT_EQ(host.readFile("longtap.ini"), c.local);
        EXPECT_EQ(host.readFile("c:\\longtap.ini"), c.drive);
        // Registry writes are allowed again and Arrow is cleared, so the next case starts from the
        // same pointer state.
        host.refuseRegistryWrites(false);
        host.setRegString(platform::RegRoot::CurrentUser, cursorsKey, "Arrow", "");
    }
}

TEST_F(TouchcfgImport, AControllerWithoutAValidVersionReplyGetsNothing) {
    sim::Bank bank = support::bankOf({0xA000, 0xA200});
    bank[1].faults.badVersion = true;
    plugIn(bank);
    // The version check fails for a200 before anything is sent to it, while a000 has already
    // received its six commands.
    EXPECT_EQ(run("[first]\nbeep = 0\n[second]\nbeep = 0\n"), exitNotWritten);
    EXPECT_EQ(sets(0xA000).size(), 6u);
    EXPECT_EQ(sets(0xA200), Strings{});
    EXPECT_EQ(console.err,
              "touchcfg: a200 [second] gave no valid version reply; import stopped\n"
              "  a000 [first] received D1_modeopt, D1_mbmodeopt, D1_buzopt, D1_setedge, "
              "D1_setca, D1_stssm\n"
              "  not written: longtap.ini, c:\\longtap.ini, the pointer\n");
}

TEST_F(TouchcfgImport, AnotherModelGetsWhatItCanTakeWithAWarning) {
    // No suspend mode and no beep operation, so buzopt is cut to three bytes and stssm carries the
    // factory values.
    plugIn(support::bankOf({0xA800}));  // firmware 4.0.0: no suspend mode, no beep operation
    ASSERT_EQ(run("[first]\nproduct = a000\nfirmware = 3.9.5\nbeep_frequency = 30\nsuspend = 1\n"
                  "startup_time = 9\n[terminal]\ncalibrate_delay = 9\n"),
              exitDone);
    EXPECT_EQ(console.err,
              "warning: t.ini: [first]: read from a000, written to a800, which has no beep "
              "operation\n"
              "warning: t.ini: [first]: read from firmware 3.9.5, written to firmware 4.0.0\n"
              "warning: t.ini: [first]: firmware 4.0.0 has no suspend mode; suspend and "
              "startup_time are not written\n"
              "warning: t.ini: [terminal]: calibrate_delay is written as 0: a controller present "
              "has no Touch_to_Calibrate\n");
    // buzopt holds only beep, frequency 30 and the default duration 50, without the beep-operation
    // bytes.
    EXPECT_EQ(sets(0xA800)[2], block(0xA800, "D1_buzopt", {1, 30, 50}));
    // Without suspend mode the manager sends its hidden box and the up-down's 5.
    EXPECT_EQ(sets(0xA800)[5], block(0xA800, "D1_stssm", {0, 0, 0, 5}));
    // calibrate_delay was forced to 0, so both long-press files differ from the setup's contents.
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,43008,0\r\n");
    EXPECT_EQ(host.readFile("longtap.ini"), "0,0,43008,0\r\n");
}

TEST_F(TouchcfgImport, TerminalSectionWritesBothFilesAndTheLauncherOnlyOnRequest) {
    plugIn(support::bankOf({0xA000, 0xA200}));
    const std::string text = "[first]\n[second]\n[terminal]\nright_button_delay = 2\n";
    const platform::WindowRef launcher = host.addWindow(launcherClass, launcherTitle);

    // Without --launcher the run posts nothing, even though a launcher window exists.
    ASSERT_EQ(run(text), exitDone) << console.err;
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,2,40960,41472\r\n");
    EXPECT_EQ(host.readFile("longtap.ini"), "0,2,40960,41472\r\n");
    EXPECT_EQ(host.posts().size(), 0u);

    const std::size_t since = host.mark();
    ASSERT_EQ(run(text, {"import", "--launcher", "t.ini"}), exitDone);
    const std::vector<platform::PostCall> posts = host.posts(since);
    // With --launcher, two messages go to the launcher window: the close hook first, then the open
    // hook.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].window, launcher);
    EXPECT_EQ(posts[0].msg, msgCloseHook);
    EXPECT_EQ(posts[1].msg, msgOpenHook);
}

TEST_F(TouchcfgImport, ThePointerChangesOnlyWhenTheFileAsksForAnotherState) {
    plugIn(support::bankOf({0xA000}));
    host.setRegString(platform::RegRoot::CurrentUser, cursorsKey, "Arrow", "C:\\my.cur");
    host.writeFile("null.cur", "cursor");

    // Neither a terminal section without cursor nor cursor = shown while the pointer is shown
    // changes anything: no system cursors are set and Arrow keeps C:\my.cur.
    ASSERT_EQ(run("[first]\n[terminal]\n"), exitDone);
    ASSERT_EQ(run("[first]\n[terminal]\ncursor = shown\n"), exitDone);
    EXPECT_EQ(host.systemCursors().size(), 0u);
    EXPECT_EQ(host.regString(platform::RegRoot::CurrentUser, cursorsKey, "Arrow"), "C:\\my.cur");

    // Hiding saves the old Arrow value to cursor.dat, writes hiddenArrow, sets 16 system cursors
    // and reports "pointer hidden".
    ASSERT_EQ(run("[first]\n[terminal]\ncursor = hidden\n"), exitDone);
    EXPECT_EQ(host.regString(platform::RegRoot::CurrentUser, cursorsKey, "Arrow"),
              std::string(hiddenArrow));
    EXPECT_EQ(host.readFile("cursor.dat"), "C:\\my.cur");
    EXPECT_EQ(host.systemCursors().size(), 16u);
    EXPECT_NE(console.out.find("\npointer hidden\n"), std::string::npos);

    // Showing again puts the saved path back into Arrow.
    ASSERT_EQ(run("[first]\n[terminal]\ncursor = shown\n"), exitDone);
    EXPECT_EQ(host.regString(platform::RegRoot::CurrentUser, cursorsKey, "Arrow"), "C:\\my.cur");
}

}  // namespace

}  // namespace touchcfg
