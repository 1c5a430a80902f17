// touchcfg verify, the JSON of show, verify and import, and an import run twice, against
// virtual controllers: what drifts, what each prints, and what a second run sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/cmdbuf.h"
#include "common/cursor_hiding.h"
#include "tests/support/json_check.h"
#include "tests/support/terminal.h"
#include "touchcfg/drift.h"
#include "touchcfg/program.h"

namespace touchcfg {

namespace {

using Strings = std::vector<std::string>;
using support::Json;

// The Cursors registry path, created under the current user in SetUp and written under the desktop
// user in the other-account test, so both refer to the same key.
const char* const cursorsKey = "Control Panel\\Cursors";

class TouchcfgVerify : public ::testing::Test, public support::Terminal {
protected:
    void SetUp() override {
        // Zeroes the shared command buffer so bytes left by an earlier test cannot be read as part
        // of this one's commands.
        std::memset(cmdBuf, 0, sizeof cmdBuf);
        // The Cursors key has to exist under the current user before any run reads or records the
        // pointer state.
        host.addRegKey(platform::RegRoot::CurrentUser, cursorsKey);
        // Both long-press files, the root one and the one in C:\TOUCH, start with the same
        // CRLF-ended line; tests change one of them to make drift or to see what import rewrites.
        host.writeFile("c:\\longtap.ini", "4,2,40960,41472\r\n");
        host.writeFile("C:\\TOUCH\\longtap.ini", "4,2,40960,41472\r\n");
    }

    // The demo pair shows up in the counts as 0xA000 and 0xA200 and in exports as [first] and
    // [second].
    void plugInTwo() { plugIn(support::demoPair()); }

    ExitCode run(const Strings& args) {
        // A fresh console for each run means out and err hold only that run's text, which the
        // tests compare whole.
        console = Console{};
        return runTouchcfg(args, "touchcfg", console);
    }

    // The standard output as JSON, which must parse strictly.
    Json json() {
        std::string error;
        const std::optional<Json> v = support::parseJson(console.out, &error);
        // A parse failure is reported with the parser's message and the raw output, so the failing
        // JSON is visible in the test log.
        EXPECT_TRUE(v) << error << " in " << console.out;
        // The first newline must be the output's last character, so the JSON takes exactly one
        // line and ends with a newline.
        EXPECT_EQ(console.out.find('\n'), console.out.size() - 1) << "one line";
        // On a parse failure an empty Json comes back, so the test goes on and its own key checks
        // show what is missing.
        return v.value_or(Json{});
    }

    // The set commands written to pid.
    std::size_t setCount(int pid) const {
        std::size_t n = 0;
        // Every journaled command is compared with each entry of settingsCommands, and the bool of
        // a match adds 0 or 1; tests clear the journal with padlink->clearJournal() before
        // counting a later run.
        for (const std::string& c : commands(pid))
            for (const char* set : settingsCommands)
                n += c == set;
        return n;
    }

    // Out and err of the last run, replaced by run().
    Console console;
};

TEST_F(TouchcfgVerify, AnIdenticalTerminalIsCompliantAndNothingIsWritten) {
    plugInTwo();
    ASSERT_EQ(run({"export", "t.ini"}), exitDone);
    // Clears what export sent, so the count at the end reflects verify alone.
    padlink->clearJournal();
    EXPECT_EQ(run({"verify", "t.ini"}), exitDone);
    EXPECT_EQ(console.out, "compliant\n");
    EXPECT_EQ(console.err, "");
    // Verify reads only: neither controller received a set command.
    EXPECT_EQ(setCount(0xA000) + setCount(0xA200), 0u);
}

// Each value of the file changed alone drifts, and the line names it with what the terminal
// holds and what the file wants.
TEST_F(TouchcfgVerify, EachKeyDifferingAloneIsDriftNamedByItsKey) {
    // from is the line as export wrote it, to its replacement, drift the text expected after
    // "first " in the drift line.
    struct Case {
        const char* section;
        const char* from;  // the exported line
        const char* to;
        const char* drift;
    } cases[] = {
        {"first", "enable = 3", "enable = 1", "[first] enable 3 -> 1"},
        {"first", "touch_mode = 9", "touch_mode = 1", "[first] touch_mode 9 -> 1"},
        {"first", "double_click_area = 17", "double_click_area = 18",
         "[first] double_click_area 17 -> 18"},
        {"first", "beep = 0", "beep = 1", "[first] beep 0 -> 1"},
        {"first", "beep_frequency = 29", "beep_frequency = 30", "[first] beep_frequency 29 -> 30"},
        {"first", "beep_duration = 201", "beep_duration = 7", "[first] beep_duration 201 -> 7"},
        {"first", "mode_aux1 = 61", "mode_aux1 = 60", "[first] mode_aux1 61 -> 60"},
        {"first", "mode_aux2 = 7", "mode_aux2 = 0", "[first] mode_aux2 7 -> 0"},
        {"first", "suspend = 1", "suspend = 0", "[first] suspend 1 -> 0"},
        {"first", "startup_time = 12", "startup_time = 13", "[first] startup_time 12 -> 13"},
        {"first", "edge_top = 1", "edge_top = 0", "[first] edge_top 1 -> 0"},
        {"first", "edge_bottom = 0", "edge_bottom = 1", "[first] edge_bottom 0 -> 1"},
        {"first", "edge_left = 1", "edge_left = 0", "[first] edge_left 1 -> 0"},
        {"first", "edge_right = 0", "edge_right = 1", "[first] edge_right 0 -> 1"},
        {"first", "margin_top = 10", "margin_top = 11", "[first] margin_top 10 -> 11"},
        {"first", "margin_bottom = 20", "margin_bottom = 21", "[first] margin_bottom 20 -> 21"},
        {"first", "margin_left = 30", "margin_left = 31", "[first] margin_left 30 -> 31"},
        {"first", "margin_right = 40", "margin_right = 41", "[first] margin_right 40 -> 41"},
        {"first", "compensation_top = 1", "compensation_top = 0",
         "[first] compensation_top 1 -> 0"},
        {"first", "compensation_bottom = 2", "compensation_bottom = 0",
         "[first] compensation_bottom 2 -> 0"},
        {"first", "compensation_left = 3", "compensation_left = 0",
         "[first] compensation_left 3 -> 0"},
        {"first", "compensation_right = 4", "compensation_right = 0",
         "[first] compensation_right 4 -> 0"},
        {"second", "margin_left = 50", "margin_left = 60", "[second] margin_left 50 -> 60"},
        {"terminal", "calibrate_delay = 4", "calibrate_delay = 0",
         "[terminal] calibrate_delay 4 -> 0"},
        {"terminal", "right_button_delay = 2", "right_button_delay = 3",
         "[terminal] right_button_delay 2 -> 3"},
        {"terminal", "cursor = shown", "cursor = hidden", "[terminal] cursor shown -> hidden"},
    };
    plugInTwo();
    ASSERT_EQ(run({"export", "t.ini"}), exitDone);
    const std::string exported = host.readFile("t.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drift);
        // Each case starts from the untouched export, so exactly one value differs per verify.
        std::string text = exported;
        // The search starts at the section header, so margin_left in [second] is not taken from
        // [first], and the CRLF stops a value from matching the front of a longer one, e.g.
        // "mode_aux2 = 7" in a line reading 70.
        const std::size_t at = text.find(std::string(c.from) + "\r\n",
                                         text.find(std::string("[") + c.section + "]"));
        // If the section or the line is missing, find returns npos and the case stops here instead
        // of corrupting the text.
        ASSERT_NE(at, std::string::npos);
        // Only the length of the old text is replaced, so the CRLF that ended the line stays.
        text.replace(at, std::strlen(c.from), c.to);
        host.writeFile("t.ini", text);
        EXPECT_EQ(run({"verify", "t.ini"}), exitDrift);
        // The drift line gives the count, then the first difference as section, key, found ->
        // wanted.
        EXPECT_EQ(console.out, std::string("drift: 1 values, first ") + c.drift + "\n");
        EXPECT_EQ(console.err, "");
    }
    // Checked after all the cases: none of the verify runs sent a set command.
    EXPECT_EQ(setCount(0xA000) + setCount(0xA200), 0u);
    // Verify leaves the long-press file as SetUp wrote it.
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "4,2,40960,41472\r\n");
}

// A long-press file can lack the line while the delays the hook reads agree: the kit's own
// copy, say, which the manager reads back.
TEST_F(TouchcfgVerify, ALongPressFileWithoutTheLineIsDrift) {
    plugInTwo();
    ASSERT_EQ(run({"export", "t.ini"}), exitDone);
    // The last field becomes 0, so this file no longer holds the exported long-press line.
    host.writeFile("C:\\TOUCH\\longtap.ini", "4,2,40960,0\r\n");
    host.writeFile("c:\\longtap.ini", "4,2,40960,41472\n");  // LF only: the same line
    EXPECT_EQ(run({"verify", "t.ini"}), exitDrift);
    // A file difference names the file's path where a key would stand, with its line as found and
    // wanted.
    EXPECT_EQ(console.out,
              "drift: 1 values, first [terminal] C:\\TOUCH\\longtap.ini 4,2,40960,0 -> "
              "4,2,40960,41472\n");
}

TEST_F(TouchcfgVerify, TheDriftLineListsWhatFitsIn2048Characters) {
    // Each difference reads "margin_left i -> i+1", so the numbers show how many made it into the
    // line.
    std::vector<Difference> many;
    for (int i = 0; i < 200; ++i)
        many.push_back({"first", "margin_left", std::to_string(i), std::to_string(i + 1)});
    const std::string line = driftLine(many);
    // The line is capped at 2048 characters yet close to full, so differences are dropped only
    // when the next one will not fit.
    EXPECT_LE(line.size(), 2048u);
    EXPECT_GT(line.size(), 2000u);
    // rfind with position 0 tests for a prefix; the count still says 200 although fewer are
    // listed.
    EXPECT_EQ(line.rfind("drift: 200 values, first [first] margin_left 0 -> 1, ", 0), 0u);
    // It ends after a whole difference.
    const std::size_t last = line.rfind(", [first] margin_left ");
    // 22 is the length of ", [first] margin_left ", so stoi reads the number of the last listed
    // difference.
    const int n = std::stoi(line.substr(last + 22));
    // The tail must be that whole difference, "n -> n+1", not one cut off at the cap.
    EXPECT_EQ(line.substr(last), ", [first] margin_left " + std::to_string(n) + " -> " +
                                      std::to_string(n + 1));
}

TEST_F(TouchcfgVerify, OtherOutcomesKeepTheirCodesAndSayWhyOnStandardError) {
    // Only one controller, so a file naming [second] cannot be applied.
    plugIn(support::bankOf({0xA000}));
    host.writeFile("bad.ini", "[first]\r\nsuspend = 7\r\n; end of settings\r\n");
    host.writeFile("two.ini", "[first]\r\n[second]\r\n; end of settings\r\n");
    struct Case {
        Strings args;
        ExitCode code;
        const char* err;
    } cases[] = {
        {{"verify", "bad.ini"}, exitBadFile,
         "bad.ini:2: suspend: 7 is out of range (allowed: 0 or 1)\n"},
        {{"verify", "none.ini"}, exitBadFile, "none.ini: cannot be read\n"},
        {{"verify", "two.ini"}, exitNotWritten,
         "touchcfg: the controller of [second] could not be opened\n"},
        {{"verify"}, exitUsage, "touchcfg: verify takes one file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(run(c.args), c.code);
        // Only the start of err is compared, so the reason may be followed by more text.
        EXPECT_EQ(console.err.substr(0, std::strlen(c.err)), c.err);
        // Failures print nothing on standard output; only drift and compliance go there.
        EXPECT_EQ(console.out, "");
    }
    // No controllers at all: even a file with only [terminal] gets the no-controller exit code.
    plugIn({});
    host.writeFile("t.ini", "[terminal]\r\n; end of settings\r\n");
    EXPECT_EQ(run({"verify", "t.ini"}), exitNoController);
    EXPECT_EQ(console.err, "touchcfg: no touch controller found\n");
}

TEST_F(TouchcfgVerify, JsonKeysOfVerifyShowImportAndFailures) {
    plugInTwo();
    ASSERT_EQ(run({"export", "t.ini"}), exitDone);

    EXPECT_EQ(run({"verify", "--json", "t.ini"}), exitDone);
    Json v = json();
    // keys() is compared with an ordered vector, so the order of the keys is checked as well.
    EXPECT_EQ(v.keys(), (Strings{"compliant", "drift", "differences", "pointer"}));
    EXPECT_TRUE(v["compliant"].boolean);
    EXPECT_EQ(v["drift"].number(), 0);
    EXPECT_EQ(v["differences"].kind, Json::Kind::array);

    std::string text = host.readFile("t.ini");
    // 16 and, below, 14 are the lengths of the texts they replace, so the rest of each line stays.
    text.replace(text.find("margin_left = 50"), 16, "margin_left = 60");
    text.replace(text.find("cursor = shown"), 14, "cursor = hidden");
    host.writeFile("t.ini", text);
    EXPECT_EQ(run({"verify", "--json", "t.ini"}), exitDrift);
    EXPECT_EQ(console.err, "");
    v = json();
    EXPECT_FALSE(v["compliant"].boolean);
    // One drift in [second] and one in [terminal].
    EXPECT_EQ(v["drift"].number(), 2);
    ASSERT_EQ(v["differences"].items.size(), 2u);
    // Differences come in file order, [second] before [terminal].
    const Json& margin = v["differences"].items[0];
    EXPECT_EQ(margin.keys(), (Strings{"section", "key", "found", "wanted"}));
    EXPECT_EQ(margin["section"].text, "second");
    EXPECT_EQ(margin["key"].text, "margin_left");
    // Numeric values are JSON numbers, while the cursor state is a string.
    EXPECT_EQ(margin["found"].kind, Json::Kind::number);
    EXPECT_EQ(margin["found"].number(), 50);
    EXPECT_EQ(margin["wanted"].number(), 60);
    const Json& cursor = v["differences"].items[1];
    EXPECT_EQ(cursor["found"].text, "shown");
    EXPECT_EQ(cursor["wanted"].text, "hidden");

    EXPECT_EQ(run({"show", "--json"}), exitDone);
    v = json();
    EXPECT_EQ(v.keys(), (Strings{"controllers", "terminal", "pointer"}));
    // The desktop user's own terminal, with no record.
    EXPECT_EQ(v["pointer"].keys(), (Strings{"recorded", "desktop_user", "user_matches"}));
    // With no recorded choice, recorded and user_matches are null rather than missing.
    EXPECT_EQ(v["pointer"]["recorded"].kind, Json::Kind::null);
    EXPECT_EQ(v["pointer"]["desktop_user"].text, "shown");
    EXPECT_EQ(v["pointer"]["user_matches"].kind, Json::Kind::null);
    ASSERT_EQ(v["controllers"].items.size(), 2u);
    const Json& first = v["controllers"].items[0];
    EXPECT_EQ(first.keys(), (Strings{"section", "product", "firmware", "values"}));
    EXPECT_EQ(first["product"].text, "a000");
    EXPECT_EQ(first["firmware"].text, "3.9.5");
    EXPECT_EQ(first["values"].keys(),
              (Strings{"enable", "touch_mode", "double_click_area", "beep", "beep_frequency",
                       "beep_duration", "mode_aux1", "mode_aux2", "suspend", "startup_time",
                       "edge_top", "edge_bottom", "edge_left", "edge_right", "margin_top",
                       "margin_bottom", "margin_left", "margin_right", "compensation_top",
                       "compensation_bottom", "compensation_left", "compensation_right",
                       "edge_mask"}));
    EXPECT_EQ(first["values"]["beep_duration"].number(), 201);
    EXPECT_EQ(first["values"]["edge_mask"].number(), 11);
    // Firmware 4.0.1 has no suspend mode: no suspend values.
    EXPECT_EQ(v["controllers"].items[1]["values"]["suspend"].kind, Json::Kind::null);
    EXPECT_EQ(v["terminal"].keys(), (Strings{"calibrate_delay", "right_button_delay", "cursor"}));
    EXPECT_EQ(v["terminal"]["right_button_delay"].number(), 2);
    EXPECT_EQ(v["terminal"]["cursor"].text, "shown");

    // Against the edited file, [first] is unchanged while [second] and the pointer change.
    EXPECT_EQ(run({"import", "--json", "t.ini"}), exitDone);
    v = json();
    EXPECT_EQ(v.keys(), (Strings{"changed", "controllers", "files", "pointer", "warnings"}));
    EXPECT_TRUE(v["changed"].boolean);
    ASSERT_EQ(v["controllers"].items.size(), 2u);
    EXPECT_EQ(v["controllers"].items[0].keys(), (Strings{"section", "product", "status"}));
    EXPECT_EQ(v["controllers"].items[0]["status"].text, "unchanged");
    EXPECT_EQ(v["controllers"].items[1]["section"].text, "second");
    EXPECT_EQ(v["controllers"].items[1]["product"].text, "a200");
    EXPECT_EQ(v["controllers"].items[1]["status"].text, "changed");
    ASSERT_EQ(v["files"].items.size(), 2u);
    EXPECT_EQ(v["files"].items[0].keys(), (Strings{"path", "status"}));
    // The C:\TOUCH file is listed before the root one.
    EXPECT_EQ(v["files"].items[0]["path"].text, "C:\\TOUCH\\longtap.ini");
    EXPECT_EQ(v["files"].items[0]["status"].text, "unchanged");
    EXPECT_EQ(v["files"].items[1]["path"].text, "c:\\longtap.ini");
    EXPECT_EQ(v["pointer"].text, "changed");
    EXPECT_EQ(v["warnings"].items.size(), 0u);

    EXPECT_EQ(run({"import", "--json", "none.ini"}), exitBadFile);
    v = json();
    // A failure under --json is an object with only an error and the exit code.
    EXPECT_EQ(v.keys(), (Strings{"error", "exit"}));
    EXPECT_EQ(v["error"].text, "none.ini: cannot be read");
    EXPECT_EQ(v["exit"].number(), 2);
    // The error also goes to standard error, without any JSON.
    EXPECT_EQ(console.err, "none.ini: cannot be read\n");
}

TEST_F(TouchcfgVerify, ASecondImportSendsNoSetCommandAndForceSendsAll) {
    plugInTwo();
    host.writeFile("t.ini",
                   "[first]\r\nbeep = 1\r\n[second]\r\nmargin_top = 9\r\n[terminal]\r\n"
                   "right_button_delay = 3\r\ncursor = hidden\r\n; end of settings\r\n");
    host.writeFile("null.cur", "cursor");
    ASSERT_EQ(run({"import", "t.ini"}), exitDone) << console.err;
    // Six set commands per controller on the first import, though the file names one value per
    // section.
    EXPECT_EQ(setCount(0xA000), 6u);
    EXPECT_EQ(setCount(0xA200), 6u);
    EXPECT_EQ(run({"verify", "t.ini"}), exitDone);
    EXPECT_EQ(console.out, "compliant\n");

    // Forget what the first import and verify sent, so the next count is the second import's
    // alone.
    padlink->clearJournal();
    ASSERT_EQ(run({"import", "t.ini"}), exitDone);
    // The read-back already matches the file, so the second import sends no set command.
    EXPECT_EQ(setCount(0xA000) + setCount(0xA200), 0u);
    EXPECT_EQ(console.out,
              "a000 [first]: unchanged\na200 [second]: unchanged\n"
              "longtap.ini, c:\\longtap.ini: unchanged\n");
    // Only the version and read-back queries went.
    EXPECT_EQ(padlink->journalLines("WriteTP a000 44315f6d6f64656f7074"), Strings{});
    ASSERT_EQ(run({"import", "--json", "t.ini"}), exitDone);
    const Json v = json();
    // Nothing was written, so changed is false and each part reports unchanged.
    EXPECT_FALSE(v["changed"].boolean);
    EXPECT_EQ(v["controllers"].items[0]["status"].text, "unchanged");
    EXPECT_EQ(v["files"].items[1]["status"].text, "unchanged");
    EXPECT_EQ(v["pointer"].text, "unchanged");

    // A file that holds the line with another line end is left as it is; --force writes it.
    host.writeFile("c:\\longtap.ini", "4,3,40960,41472\n");
    ASSERT_EQ(run({"import", "t.ini"}), exitDone);
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "4,3,40960,41472\n");
    padlink->clearJournal();
    ASSERT_EQ(run({"import", "--force", "t.ini"}), exitDone);
    // --force sends the same six set commands per controller even though nothing differs.
    EXPECT_EQ(setCount(0xA000), 6u);
    EXPECT_EQ(setCount(0xA200), 6u);
    // The rewritten line ends in CRLF, the way export writes it.
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "4,3,40960,41472\r\n");
    EXPECT_EQ(console.out, "a000 [first]: written\na200 [second]: written\n"
                           "longtap.ini, c:\\longtap.ini: 4,3,40960,41472\n");
}

// A terminal in a state the editors would not let a user make (Click on Touch with a
// long-press delay on, a beep frequency of 0, a touch mode and a double-click area of 0): its
// export passes the
// check with warnings, and a second terminal imported from it exports the same bytes.
TEST_F(TouchcfgVerify, AStateTheEditorsRefuseExportsChecksAndImportsBackToTheSameBytes) {
    sim::Controller a = sim::defaultController(0xA000);
    // This firmware is given explicitly; show --json lists suspend values for 3.9.5.
    a.version = {{3, 9, 5}};
    a.settings = {{1, 32, 50, 2, 1, 0, 50, 0}};
    sim::Controller b = sim::defaultController(0xA200);
    b.settings = {{1, 0, 50, 0, 1, 20, 50, 0}};
    plugIn({a, b});
    // Written again so the export reads the long-press line that goes with the warning about Click
    // on Touch.
    host.writeFile("c:\\longtap.ini", "4,2,40960,41472\r\n");
    ASSERT_EQ(run({"export", "a.ini"}), exitDone);

    // --check only reads the file and reports: warnings go to standard error and keep the exit
    // code at done.
    EXPECT_EQ(run({"import", "--check", "a.ini"}), exitDone);
    EXPECT_EQ(console.out, "a.ini: no problems found\n");
    EXPECT_EQ(console.err,
              "warning: a.ini:21: beep_frequency: 0 is outside what the manager allows (1 to "
              "30); written as it stands\n"
              "warning: a.ini:65: touch_mode: 0 is outside what the manager allows (1, 2 or 4, "
              "with higher bits 8 to 248 kept); written as it stands\n"
              "warning: a.ini:67: double_click_area: 0 is outside what the manager allows (1 to "
              "255); written as it stands\n"
              "warning: a.ini:15: touch_mode: not 1 (Mouse Emulation) while a long-press delay "
              "is on, which the manager does not allow; written as it stands\n"
              "warning: a.ini:65: touch_mode: not 1 (Mouse Emulation) while a long-press delay "
              "is on, which the manager does not allow; written as it stands\n");

    // A second terminal of default controllers, the first with the same firmware, so its export
    // carries the same keys.
    plugIn(support::bankOf({0xA000, 0xA200}));
    padlink->controller(0xA000).version = {{3, 9, 5}};
    // A different long-press line, so the import has to rewrite the file for the bytes to match.
    host.writeFile("c:\\longtap.ini", "0,0,40960,41472\r\n");
    ASSERT_EQ(run({"import", "a.ini"}), exitDone) << console.err;
    ASSERT_EQ(run({"export", "b.ini"}), exitDone);
    // Byte-for-byte: the values the editors would refuse survive an import and an export
    // unchanged.
    EXPECT_EQ(host.readFile("b.ini"), host.readFile("a.ini"));
    // The original file is also compliant with the terminal that was imported from it.
    EXPECT_EQ(run({"verify", "a.ini"}), exitDone);
}

// An engine starts touchcfg from System32: the kit's long-press file and padlink.dll are the
// ones beside the program; c:\longtap.ini stays where it is.
// Under another account the recorded choice is the terminal's pointer: a file that asks for
// it is compliant, while the JSON says that the desktop user is not there yet.
TEST_F(TouchcfgVerify, UnderAnotherAccountTheRecordCountsAndTheUsersStateIsReported) {
    plugInTwo();
    // The desktop belongs to another account, so its pointer state is read under DesktopUser.
    host.setDesktop(platform::FakeHost::Desktop::anotherAccount);
    // The desktop user's Arrow value is set before the export, which still writes cursor = shown.
    host.setRegString(platform::RegRoot::DesktopUser, cursorsKey, "Arrow", "C:\\my.cur");
    ASSERT_EQ(run({"export", "t.ini"}), exitDone);
    std::string text = host.readFile("t.ini");
    text.replace(text.find("cursor = shown"), 14, "cursor = hidden");
    host.writeFile("t.ini", text);
    // Before an import there is no record, and the shown state is drift against hidden.
    EXPECT_EQ(run({"verify", "t.ini"}), exitDrift);
    EXPECT_EQ(console.out, "drift: 1 values, first [terminal] cursor shown -> hidden\n");

    // The import records hidden as the terminal's choice.
    ASSERT_EQ(run({"import", "t.ini"}), exitDone) << console.err;
    EXPECT_EQ(run({"verify", "--json", "t.ini"}), exitDone);
    const Json v = json();
    // Compliant through the record alone, while the desktop user's own state is still shown.
    EXPECT_TRUE(v["compliant"].boolean);
    EXPECT_EQ(v["pointer"]["recorded"].text, "hidden");
    EXPECT_EQ(v["pointer"]["desktop_user"].text, "shown");
    // With a record, user_matches is a boolean, where in show without one it was null.
    EXPECT_EQ(v["pointer"]["user_matches"].kind, Json::Kind::boolean);
    EXPECT_FALSE(v["pointer"]["user_matches"].boolean);
}

TEST_F(TouchcfgVerify, TheKitsFilesAreBesideTheProgramWhateverTheCurrentFolder) {
    plugInTwo();
    host.writeFile("C:\\fleet\\t.ini", "[first]\r\n[second]\r\n[terminal]\r\n"
                                       "right_button_delay = 3\r\n; end of settings\r\n");
    // The current folder is System32, as when an engine starts touchcfg.
    host.setCurrentDirectory("C:\\WINDOWS\\system32");
    ASSERT_EQ(run({"import", "C:\\fleet\\t.ini"}), exitDone) << console.err;
    EXPECT_EQ(host.readFile("C:\\TOUCH\\longtap.ini"), "4,3,40960,41472\r\n");
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "4,3,40960,41472\r\n");
    // No long-press file appears in the current folder; this one reads empty.
    EXPECT_EQ(host.readFile("C:\\WINDOWS\\system32\\longtap.ini"), "");
    EXPECT_EQ(run({"verify", "C:\\fleet\\t.ini"}), exitDone);
}

TEST_F(TouchcfgVerify, LogGoesWhereTheLogOptionSays) {
    plugInTwo();
    EXPECT_EQ(run({"show", "--log", "c:\\t.log"}), exitDone);
    const std::string log = host.readFile("c:\\t.log");
    // The log starts a run with a banner and ends it with its exit code.
    EXPECT_NE(log.find(" ------ touchcfg ------ "), std::string::npos);
    EXPECT_NE(log.find(" exit=0 \n"), std::string::npos);
    // With --log the default log file stays empty.
    EXPECT_EQ(host.readFile("\\touchcfg.log"), "");
    // An unwritable log folder only warns; the command still runs and exits as done.
    EXPECT_EQ(run({"show", "--log", "c:\\none\\t.log"}), exitDone);
    EXPECT_EQ(console.err, "warning: c:\\none\\t.log: the log cannot be written\n");
}

TEST(JsonCheck, RefusesWhatTheGrammarDoesNot) {
    for (const char* good : {"{}", " {\"a\":[1,-2.5e3,true,null,\"\\u00e9\\n\"]} ", "[]", "0"})
        EXPECT_TRUE(support::parseJson(good)) << good;
    // Refused: empty text, trailing commas, single quotes, leading zeros, trailing content,
    // duplicate keys, raw tabs in strings, bare keys, a leading dot, unknown escapes and truncated
    // literals.
    for (const char* bad : {"", "{", "{\"a\":1,}", "[1,]", "{'a':1}", "{\"a\":01}",
                            "{\"a\":1}{}", "{\"a\":1,\"a\":2}", "\"tab\there\"", "{a:1}",
                            "[.5]", "\"\\x\"", "nul"})
        EXPECT_FALSE(support::parseJson(bad)) << bad;
}

}  // namespace

}  // namespace touchcfg
