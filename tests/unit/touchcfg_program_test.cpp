// touchcfg's command line, "show" and "export" against virtual controllers: the whole text
// each prints or writes, and the exit codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/cmdbuf.h"
#include "common/cursor_hiding.h"
#include "tests/support/terminal.h"
#include "touchcfg/command_line.h"
#include "touchcfg/program.h"

namespace touchcfg {

namespace {

using Strings = std::vector<std::string>;

// Each case gives the arguments and the command, file and flags parseCommandLine must return, with
// the error text it must set ("" for none). Options may stand before or after the file, and
// --check and --launcher may come in either order. Commands match case-sensitively, so Show is an
// unknown command, and an option the command does not take, as --check for export, is an unknown
// option.
TEST(TouchcfgCommandLine, CommandsOptionsAndMistakes) {
    struct Case {
        Strings args;
        Command command;
        const char* file;
        bool check, launcher;
        const char* error;
    } cases[] = {
        {{"show"}, Command::show, "", false, false, ""},
        {{"export", "a.ini"}, Command::exportFile, "a.ini", false, false, ""},
        {{"import", "a.ini"}, Command::importFile, "a.ini", false, false, ""},
        {{"import", "--check", "a.ini"}, Command::importFile, "a.ini", true, false, ""},
        {{"import", "a.ini", "--launcher", "--check"}, Command::importFile, "a.ini", true, true,
         ""},
        {{"/?"}, Command::help, "", false, false, ""},
        {{}, Command::help, "", false, false, "no command given"},
        {{"show", "a.ini"}, Command::show, "", false, false, "show takes no file"},
        {{"export"}, Command::exportFile, "", false, false, "export takes one file"},
        {{"import", "a.ini", "b.ini"}, Command::importFile, "", false, false,
         "import takes one file"},
        {{"export", "--check", "a.ini"}, Command::exportFile, "a.ini", false, false,
         "unknown option --check"},
        {{"import", "-c", "a.ini"}, Command::importFile, "a.ini", false, false,
         "unknown option -c"},
        {{"Show"}, Command::help, "", false, false, "unknown command Show"},
    };
    for (const Case& c : cases) {
        // The empty argument list has no first word to trace, so it is named (none); reading
        // args[0] there would go past the end.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        const CommandLine cl = parseCommandLine(c.args);
        EXPECT_EQ(cl.error, c.error);
        // Fields are compared whenever no error is expected, or when the parser kept a real
        // command; only a failed parse that fell back to help, as for no command or Show, has its
        // other fields unchecked. So "show a.ini" must still come back as show with an empty file,
        // and "export --check a.ini" with the file set but check false.
        if (!*c.error || cl.command != Command::help) {
            EXPECT_EQ(cl.command, c.command);
            EXPECT_EQ(cl.file, c.file);
            EXPECT_EQ(cl.check, c.check);
            EXPECT_EQ(cl.launcher, c.launcher);
        }
    }
}

// Same table form for --json, --force and --log. --force is taken by import only, and --json by
// show, verify and import, so verify and export reject them. --log takes the next argument as its
// file whatever it looks like: in "show --log --json" the log file is "--json" and json stays
// false, while a --log with nothing after it is an error.
TEST(TouchcfgCommandLine, VerifyJsonForceAndLog) {
    struct Case {
        Strings args;
        Command command;
        const char* file;
        bool force, json;
        const char* log;
        const char* error;
    } cases[] = {
        {{"verify", "a.ini"}, Command::verify, "a.ini", false, false, "", ""},
        {{"verify", "--json", "a.ini"}, Command::verify, "a.ini", false, true, "", ""},
        {{"show", "--json"}, Command::show, "", false, true, "", ""},
        {{"import", "a.ini", "--force", "--json"}, Command::importFile, "a.ini", true, true, "",
         ""},
        {{"import", "--log", "c:\\t.log", "a.ini"}, Command::importFile, "a.ini", false, false,
         "c:\\t.log", ""},
        {{"show", "--log", "--json"}, Command::show, "", false, false, "--json", ""},
        {{"verify"}, Command::verify, "", false, false, "", "verify takes one file"},
        {{"verify", "--force", "a.ini"}, Command::verify, "a.ini", false, false, "",
         "unknown option --force"},
        {{"export", "--json", "a.ini"}, Command::exportFile, "a.ini", false, false, "",
         "unknown option --json"},
        {{"show", "--log"}, Command::show, "", false, false, "", "--log takes a file"},
    };
    for (const Case& c : cases) {
        const CommandLine cl = parseCommandLine(c.args);
        // Every case here has at least one argument, so args[0] is read without the empty check of
        // the first test; the trace shows the first two words.
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        EXPECT_EQ(cl.error, c.error);
        EXPECT_EQ(cl.command, c.command);
        EXPECT_EQ(cl.file, c.file);
        EXPECT_EQ(cl.force, c.force);
        EXPECT_EQ(cl.json, c.json);
        EXPECT_EQ(cl.logFile, c.log);
    }
}

// Fixture for whole runs of runTouchcfg against the host and plugged-in controllers of
// support::Terminal: each test plugs in its controllers, runs commands, then compares the captured
// console text and the files left on the host.
class TouchcfgProgram : public ::testing::Test, public support::Terminal {
protected:
    void SetUp() override {
        // cmdBuf is cleared before every test, so each starts from an all-zero buffer whatever an
        // earlier run left in it.
        std::memset(cmdBuf, 0, sizeof cmdBuf);
        // The cursor key exists but holds no Arrow value, so unless a test sets one the pointer
        // counts as shown, as the export test expects with "cursor = shown".
        host.addRegKey(platform::RegRoot::CurrentUser, "Control Panel\\Cursors");
        // The first two numbers are the delays that show prints and export writes: 4 becomes
        // "Touch_to_Calibrate delay 4 s" and calibrate_delay = 4, and 2 the right-button delay.
        host.writeFile("c:\\longtap.ini", "4,2,40960,41472\n");
    }

    // demoPair gives the a000 controller on firmware 3.9.5 and the a200 one on 4.0.1, whose values
    // the show and export texts below spell out.
    void plugInTwo() { plugIn(support::demoPair()); }

    // The console is replaced before each run, so out and err hold only that run's text when a
    // test runs several commands in a row; "touchcfg" is the name the error and usage lines start
    // with.
    ExitCode run(const Strings& args) {
        console = Console{};
        return runTouchcfg(args, "touchcfg", console);
    }

    Console console;
};

// Setting Arrow to hiddenArrow makes the terminal's pointer row read hidden. Only [first], on
// firmware 3.9.5, gets Suspend mode and Start-up time rows; [second] on 4.0.1 has neither,
// matching export's note that this firmware has no suspend mode. The edge mask prints in hex,
// followed by the names of the edges that are on.
TEST_F(TouchcfgProgram, ShowPrintsBothControllersAndTheTerminal) {
    plugInTwo();
    host.setRegString(platform::RegRoot::CurrentUser, "Control Panel\\Cursors", "Arrow",
                      hiddenArrow);
    // ASSERT stops the test on a wrong exit code, before the long text is compared.
    ASSERT_EQ(run({"show"}), exitDone);
    EXPECT_EQ(console.err, "");
    EXPECT_EQ(console.out,
              "[first] product a000, firmware 3.9.5\n"
              "  Touch flags                  3\n"
              "  Touch mode                   9\n"
              "  Double click area            17\n"
              "  Touch beep                   0\n"
              "  Beep frequency               29\n"
              "  Beep duration                201\n"
              "  Firmware mode value 1        61\n"
              "  Firmware mode value 2        7\n"
              "  Suspend mode                 1\n"
              "  Start-up time (min)          12\n"
              "  Edge mask                    0x0b (top, left)\n"
              "  Top margin                   10\n"
              "  Bottom margin                20\n"
              "  Left margin                  30\n"
              "  Right margin                 40\n"
              "  Top compensation             1\n"
              "  Bottom compensation          2\n"
              "  Left compensation            3\n"
              "  Right compensation           4\n"
              "[second] product a200, firmware 4.0.1\n"
              "  Touch flags                  1\n"
              "  Touch mode                   1\n"
              "  Double click area            32\n"
              "  Touch beep                   1\n"
              "  Beep frequency               20\n"
              "  Beep duration                50\n"
              "  Firmware mode value 1        50\n"
              "  Firmware mode value 2        0\n"
              "  Edge mask                    0x00 (no edge on)\n"
              "  Top margin                   50\n"
              "  Bottom margin                50\n"
              "  Left margin                  50\n"
              "  Right margin                 50\n"
              "  Top compensation             50\n"
              "  Bottom compensation          50\n"
              "  Left compensation            50\n"
              "  Right compensation           50\n"
              "[terminal] c:\\longtap.ini\n"
              "  Touch_to_Calibrate delay     4 s\n"
              "  Touch_to_RightButton delay   2 s\n"
              "  Mouse pointer                hidden\n");
    // Reading sends queries only.
    EXPECT_EQ(padlink->journalLines("WriteTP a000 44315f736574"), Strings{});
}

// The written file uses CR LF line ends, puts a comment with the allowed range before every key,
// leaves suspend and startup_time out of [second] with a note saying why, and ends with "; end of
// settings", the line whose presence makes cutShort in the settings file tests report no cut.
// cursor is shown because SetUp gives Arrow no value.
TEST_F(TouchcfgProgram, ExportWritesTheWholeFile) {
    plugInTwo();
    // The only console output of a good export is the one "written" line.
    ASSERT_EQ(run({"export", "c:\\fleet.ini"}), exitDone);
    EXPECT_EQ(console.out, "c:\\fleet.ini: written\n");
    EXPECT_EQ(host.readFile("c:\\fleet.ini"),
              "; Touch settings of a terminal, written by touchcfg export.\r\n"
              "; Apply them with \"touchcfg import FILE\"; \"touchcfg import --check FILE\"\r\n"
              "; checks the file and sends nothing. A key left out keeps the terminal's\r\n"
              "; value. product and firmware say where the settings were read; import\r\n"
              "; compares them with the controller it writes and never writes them.\r\n"
              "\r\n"
              "[first]\r\n"
              "; product identifier, a000 or a800\r\n"
              "product = a000\r\n"
              "; firmware version, or unknown\r\n"
              "firmware = 3.9.5\r\n"
              "; Touch flags, 0 to 255: 1 touch on, 2 touch as right button click, added up\r\n"
              "enable = 3\r\n"
              "; Touch mode, 1, 2 or 4, with higher bits 8 to 248 kept: 1 Mouse Emulation, 2 Click "
              "on Touch, 4 Click on Release\r\n"
              "touch_mode = 9\r\n"
              "; Double click area, 1 to 255\r\n"
              "double_click_area = 17\r\n"
              "; Touch beep, 0 or 1\r\n"
              "beep = 0\r\n"
              "; Beep frequency, 1 to 30\r\n"
              "beep_frequency = 29\r\n"
              "; Beep duration, 1 to 255\r\n"
              "beep_duration = 201\r\n"
              "; Firmware mode value 1, 0 to 255: copied as read\r\n"
              "mode_aux1 = 61\r\n"
              "; Firmware mode value 2, 0 to 255: copied as read\r\n"
              "mode_aux2 = 7\r\n"
              "; Suspend mode, 0 or 1\r\n"
              "suspend = 1\r\n"
              "; Start-up time (min), 1 to 255\r\n"
              "startup_time = 12\r\n"
              "; Edge top, 0 or 1\r\n"
              "edge_top = 1\r\n"
              "; Edge bottom, 0 or 1\r\n"
              "edge_bottom = 0\r\n"
              "; Edge left, 0 or 1\r\n"
              "edge_left = 1\r\n"
              "; Edge right, 0 or 1\r\n"
              "edge_right = 0\r\n"
              "; Top margin, 0 to 255\r\n"
              "margin_top = 10\r\n"
              "; Bottom margin, 0 to 255\r\n"
              "margin_bottom = 20\r\n"
              "; Left margin, 0 to 255\r\n"
              "margin_left = 30\r\n"
              "; Right margin, 0 to 255\r\n"
              "margin_right = 40\r\n"
              "; Top compensation, 0 to 255\r\n"
              "compensation_top = 1\r\n"
              "; Bottom compensation, 0 to 255\r\n"
              "compensation_bottom = 2\r\n"
              "; Left compensation, 0 to 255\r\n"
              "compensation_left = 3\r\n"
              "; Right compensation, 0 to 255\r\n"
              "compensation_right = 4\r\n"
              "\r\n"
              "[second]\r\n"
              "; product identifier, a200 or aa00\r\n"
              "product = a200\r\n"
              "; firmware version, or unknown\r\n"
              "firmware = 4.0.1\r\n"
              "; Touch flags, 0 to 255: 1 touch on, 2 touch as right button click, added up\r\n"
              "enable = 1\r\n"
              "; Touch mode, 1, 2 or 4, with higher bits 8 to 248 kept: 1 Mouse Emulation, 2 Click "
              "on Touch, 4 Click on Release\r\n"
              "touch_mode = 1\r\n"
              "; Double click area, 1 to 255\r\n"
              "double_click_area = 32\r\n"
              "; Touch beep, 0 or 1\r\n"
              "beep = 1\r\n"
              "; Beep frequency, 1 to 30\r\n"
              "beep_frequency = 20\r\n"
              "; Beep duration, 1 to 255\r\n"
              "beep_duration = 50\r\n"
              "; Firmware mode value 1, 0 to 255: copied as read\r\n"
              "mode_aux1 = 50\r\n"
              "; Firmware mode value 2, 0 to 255: copied as read\r\n"
              "mode_aux2 = 0\r\n"
              "; Edge top, 0 or 1\r\n"
              "edge_top = 0\r\n"
              "; Edge bottom, 0 or 1\r\n"
              "edge_bottom = 0\r\n"
              "; Edge left, 0 or 1\r\n"
              "edge_left = 0\r\n"
              "; Edge right, 0 or 1\r\n"
              "edge_right = 0\r\n"
              "; Top margin, 0 to 255\r\n"
              "margin_top = 50\r\n"
              "; Bottom margin, 0 to 255\r\n"
              "margin_bottom = 50\r\n"
              "; Left margin, 0 to 255\r\n"
              "margin_left = 50\r\n"
              "; Right margin, 0 to 255\r\n"
              "margin_right = 50\r\n"
              "; Top compensation, 0 to 255\r\n"
              "compensation_top = 50\r\n"
              "; Bottom compensation, 0 to 255\r\n"
              "compensation_bottom = 50\r\n"
              "; Left compensation, 0 to 255\r\n"
              "compensation_left = 50\r\n"
              "; Right compensation, 0 to 255\r\n"
              "compensation_right = 50\r\n"
              "; no suspend and startup_time: this firmware has no suspend mode\r\n"
              "\r\n"
              "[terminal]\r\n"
              "; Touch_to_Calibrate delay in seconds, 0 (off) or 3 to 15\r\n"
              "calibrate_delay = 4\r\n"
              "; Touch_to_RightButton delay in seconds, 0 (off) or 1 to 3\r\n"
              "right_button_delay = 2\r\n"
              "; mouse pointer, shown or hidden\r\n"
              "cursor = shown\r\n"
              "\r\n"
              "; end of settings\r\n");
}

// With no controller plugged in, show and export both end with exitNoController, show prints only
// the error, and export leaves no text at c:\fleet.ini.
TEST_F(TouchcfgProgram, ExitCodesOfShowAndExport) {
    plugIn({});
    EXPECT_EQ(run({"show"}), exitNoController);
    EXPECT_EQ(console.err, "touchcfg: no touch controller found\n");
    EXPECT_EQ(console.out, "");
    EXPECT_EQ(run({"export", "c:\\fleet.ini"}), exitNoController);
    EXPECT_EQ(host.readFile("c:\\fleet.ini"), "");
    // The first 44 characters cover the error and the start of the usage that follows it:
    // "touchcfg: show takes no file\n" is 29 and "usage: touchcfg" is 15.
    EXPECT_EQ(run({"show", "extra"}), exitUsage);
    EXPECT_EQ(console.err.substr(0, 44), "touchcfg: show takes no file\nusage: touchcfg");
    // /? is help, not a mistake: it ends with exitDone and prints the usage on standard output;
    // its first 30 characters are the line "usage: touchcfg show [--json]\n".
    EXPECT_EQ(run({"/?"}), exitDone);
    EXPECT_EQ(console.out.substr(0, 30), "usage: touchcfg show [--json]\n");

}

// An export that fails at any step of replacing the file says which, and the file that was
// there stays whole.
TEST_F(TouchcfgProgram, AnExportThatIsNotWrittenSaysWhyAndKeepsTheOldFile) {
    using platform::FileReplace;
    plugInTwo();
    struct Case {
        FileReplace step;
        bool cut;  // the power goes after 10 bytes of the temporary file
        const char* err;
    };
    // Each FileReplace step fails in turn; the last case lets every step succeed but cuts the
    // temporary file after 10 bytes, which reports as "cannot be written" like a failed write. In
    // every case the old file must come through whole.
    const Case cases[] = {
        {FileReplace::notCreated, false, "c:\\fleet.ini: not written, cannot be created\n"},
        {FileReplace::notWritten, false, "c:\\fleet.ini: not written, cannot be written\n"},
        {FileReplace::notFlushed, false, "c:\\fleet.ini: not written, cannot be flushed\n"},
        {FileReplace::notRenamed, false,
         "c:\\fleet.ini: not written, cannot be renamed over the old file\n"},
        {FileReplace::done, true, "c:\\fleet.ini: not written, cannot be written\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        // The old file is written again each round, so every case starts from the same content and
        // the final comparison shows that the failed export left it unchanged.
        host.writeFile("c:\\fleet.ini", "[first]\r\nenable = 1\r\n; end of settings\r\n");
        // Each case sets its own failing step, replacing the previous one; only the last case sets
        // a cut, so no earlier case sees one.
        host.failReplaces(c.step);
        if (c.cut)
            host.cutReplacesAfter(10);
        // A failed replace ends with exitNotWritten and prints no "written" line on standard
        // output.
        EXPECT_EQ(run({"export", "c:\\fleet.ini"}), exitNotWritten);
        EXPECT_EQ(console.err, c.err);
        EXPECT_EQ(console.out, "");
        EXPECT_EQ(host.readFile("c:\\fleet.ini"),
                  "[first]\r\nenable = 1\r\n; end of settings\r\n");
    }
}

// One a800 controller whose version reply is bad: show still ends with exitDone, prints its header
// with firmware unknown and no settings rows, then the terminal rows. Export ends with
// exitNotWritten, naming the controller and its section.
TEST_F(TouchcfgProgram, WithoutAValidVersionReplyShowSaysSoAndExportRefuses) {
    sim::Bank bank = support::bankOf({0xA800});
    bank[0].faults.badVersion = true;
    plugIn(bank);
    ASSERT_EQ(run({"show"}), exitDone);
    EXPECT_EQ(console.out,
              "[first] product a800, firmware unknown: no valid version reply\n"
              "[terminal] c:\\longtap.ini\n"
              "  Touch_to_Calibrate delay     4 s\n"
              "  Touch_to_RightButton delay   2 s\n"
              "  Mouse pointer                shown\n");
    EXPECT_EQ(run({"export", "c:\\fleet.ini"}), exitNotWritten);
    EXPECT_EQ(console.err,
              "touchcfg: a800 [first] gave no valid version reply; nothing exported\n");
    // Not even a partial file is left at the path.
    EXPECT_FALSE(host.fileExists("c:\\fleet.ini"));
}

// The pointer rows: the state that counts (what export writes), and, with a record or under
// another account, the recorded choice and where the desktop user stands with it.
TEST_F(TouchcfgProgram, ShowAndExportTellTheRecordedPointerFromTheUsers) {
    using Desktop = platform::FakeHost::Desktop;
    const std::string hidden = hiddenArrow;
    struct Case {
        Desktop desktop;
        const char* record;  // nullptr: none
        std::string userArrow;
        const char* rows;  // from the "Mouse pointer" row on
    };
    // Traced across the cases: under this account the user's own Arrow decides the first row, even
    // against a record of hidden. Under another account, or with nobody logged on, a readable
    // record decides it (shown against a hidden desktop user); without one the desktop user's
    // Arrow decides, or shown when nobody is logged on. "hiddenx" is no record and reads as none,
    // while "hidden\n" with a bare LF reads as hidden. The extra rows appear only with a record or
    // under another account.
    const Case cases[] = {
        {Desktop::thisAccount, nullptr, hidden, "Mouse pointer                hidden\n"},
        {Desktop::thisAccount, "hidden\r\n", "C:\\my.cur",
         "Mouse pointer                shown\n"
         "  Pointer recorded for logon   hidden\n"
         "  Desktop user's pointer       shown, not as recorded until the next logon\n"},
        {Desktop::anotherAccount, "hidden\r\n", hidden,
         "Mouse pointer                hidden\n"
         "  Pointer recorded for logon   hidden\n"
         "  Desktop user's pointer       hidden, as recorded\n"},
        {Desktop::anotherAccount, "shown\r\n", hidden,
         "Mouse pointer                shown\n"
         "  Pointer recorded for logon   shown\n"
         "  Desktop user's pointer       hidden, not as recorded until the next logon\n"},
        {Desktop::anotherAccount, nullptr, hidden,
         "Mouse pointer                hidden\n"
         "  Pointer recorded for logon   none\n"
         "  Desktop user's pointer       hidden\n"},
        {Desktop::anotherAccount, "hiddenx", "C:\\my.cur",
         "Mouse pointer                shown\n"
         "  Pointer recorded for logon   none\n"
         "  Desktop user's pointer       shown\n"},
        {Desktop::nobody, "hidden\n", hidden,
         "Mouse pointer                hidden\n"
         "  Pointer recorded for logon   hidden\n"
         "  Desktop user's pointer       unknown: nobody is logged on\n"},
        {Desktop::nobody, nullptr, hidden,
         "Mouse pointer                shown\n"
         "  Pointer recorded for logon   none\n"
         "  Desktop user's pointer       unknown: nobody is logged on\n"},
    };
    plugInTwo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        host.setDesktop(c.desktop);
        // The record is removed each round, so a case without one does not see the previous case's
        // file.
        host.removeFile("C:\\TOUCH\\pointer.txt");
        if (c.record)
            host.writeFile("C:\\TOUCH\\pointer.txt", c.record);
        // Under another account the process's own scheme is never the one reported.
        host.setRegString(platform::RegRoot::CurrentUser, "Control Panel\\Cursors", "Arrow",
                          c.desktop == Desktop::thisAccount ? c.userArrow : "C:\\system.cur");
        // The desktop user's Arrow is set in every case; with nobody logged on the rows still
        // report that user's pointer as unknown.
        host.setRegString(platform::RegRoot::DesktopUser, "Control Panel\\Cursors", "Arrow",
                          c.userArrow);
        ASSERT_EQ(run({"show"}), exitDone);
        // The rows are compared from "Mouse pointer" on; the ASSERT keeps substr from being called
        // with npos, which would throw out_of_range.
        const std::size_t at = console.out.find("Mouse pointer");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(console.out.substr(at), c.rows);
        ASSERT_EQ(run({"export", "c:\\fleet.ini"}), exitDone);
        // rfind from position 0 tests whether the expected rows begin with a hidden first row;
        // export's cursor key must follow that row, not the recorded or desktop user's rows below
        // it.
        const bool hiddenCounts =
            std::string(c.rows).rfind("Mouse pointer                hidden", 0) == 0;
        EXPECT_NE(host.readFile("c:\\fleet.ini").find(hiddenCounts ? "cursor = hidden\r\n"
                                                                   : "cursor = shown\r\n"),
                  std::string::npos);
    }
}

// With no log file present, show creates none. Once an empty \touchcfg.log exists, the next run
// fills it with a banner, the controller it opened and its exit, so logging is switched on by
// creating the file; the exit codes are not checked here.
TEST_F(TouchcfgProgram, LogsOnlyWhenTheLogFileExists) {
    plugInTwo();
    run({"show"});
    EXPECT_FALSE(host.fileExists("\\touchcfg.log"));
    host.writeFile("\\touchcfg.log", "");
    run({"show"});
    const std::string log = host.readFile("\\touchcfg.log");
    EXPECT_EQ(log.substr(0, 24), " ------ touchcfg ------ ");
    EXPECT_NE(log.find(" in openusb( a000 ) \n"), std::string::npos);
    EXPECT_NE(log.find(" exit=0 \n\n\n"), std::string::npos);
}

}  // namespace

}  // namespace touchcfg
