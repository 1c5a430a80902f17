/*
 * These tests check how startManager ends for different settings-file rights, controller
 * combinations and command lines: its exit code and any message box. They also check which code
 * chkusb returns when a controller or a padlink.dll entry is missing. The fixture holds a
 * FakeHost, a settings file written in SetUp, and an optional FakePadlink registered as
 * "padlink.dll". Each test arranges the host, runs startManager with a command line, then inspects
 * boxes, files, library loads and the log. The debug flags are globals cleared in SetUp, and the
 * log is closed in TearDown.
 */
#include "common/debug_log.h"
#include "manager/flags.h"
#include "manager/startup.h"
#include "platform/testing/fake_host.h"
#include "simulator/fake_padlink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace touchman {

namespace {

// Controllers are added in the order given, one default controller per PID.
sim::Bank bankOf(std::initializer_list<int> pids) {
    sim::Bank bank;
    for (int pid : pids)
        bank.push_back(sim::defaultController(pid));
    return bank;
}

class Startup : public ::testing::Test {
public:
    void SetUp() override {
        dbg_f = date_f = 0;
        // An existing settings file means the default-line write is skipped in every test that
        // keeps it.
        host.writeFile("c:\\longtap.ini", "3,0,40960,43008\n");
    }
    void TearDown() override { closeLog(); }

    int start(const char* commandLine) {
        EntryArgs args;
        args.commandLine = commandLine;
        return startManager(args);
    }
    // emplace replaces any earlier simulator, and its entries become the library the host hands
    // out.
    void plugIn(std::initializer_list<int> pids) {
        padlink.emplace(bankOf(pids));
        host.addLibrary("padlink.dll", padlink->entries());
    }
    // Text and caption are joined with "|" to match StartCase::box.
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& b : host.boxes())
            texts.push_back(b.text + "|" + b.caption);
        return texts;
    }

    platform::FakeHost host;
    std::optional<sim::FakePadlink> padlink;
};

struct StartCase {
    const char* what;
    void (*arrange)(Startup&);
    const char* commandLine;
    int exitCode;
    const char* box;  // text|caption of the one box shown, or empty
};

class StartPaths : public Startup, public ::testing::WithParamInterface<StartCase> {};

// Beyond the box and the exit code, every path must leave no library open.
TEST_P(StartPaths, EndWithTheirBoxAndExitCode) {
    const StartCase& c = GetParam();
    c.arrange(*this);
    EXPECT_EQ(start(c.commandLine), c.exitCode);
    const std::string box = c.box;
    EXPECT_EQ(boxTexts(), box.empty() ? std::vector<std::string>{}
                                      : std::vector<std::string>{box});
    EXPECT_EQ(host.openLibraries(), 0);
}

#define RIGHTS "Please rerun this program  by right clicking the program icon,\n" \
               " and choosing \"Run as administrator\". "
// TITLE starts with "|", so appending it to a box text gives the "text|caption" form.
#define TITLE "|Tormalin USB Dual Touch Manager"

// Rights failures exit with 1, each with its own pair in the box. The two PID errors exit with 2
// and 3, and the debug-mode and valid-pair starts exit with -1 and show no box.
INSTANTIATE_TEST_SUITE_P(
    Manager, StartPaths,
    ::testing::Values(
        StartCase{"ReadOnlySettingsFile",
                  [](Startup& t) { t.host.setReadOnly("c:\\longtap.ini"); }, "", 1,
                  RIGHTS "(1, 1)|Tormalin Touch Manager"},
        StartCase{"RenameRefused", [](Startup& t) { t.host.refuseRenames(); }, "", 1,
                  RIGHTS "(2, 1)|Tormalin Touch Manager"},
        StartCase{"NoRights", [](Startup& t) { t.host.setAdministrator(false); }, "", 1,
                  RIGHTS "(0, 0)|Tormalin Touch Manager"},
        StartCase{"BothPrimariesAndASecondary",
                  [](Startup& t) { t.plugIn({0xA000, 0xA800, 0xA200}); }, "", 2,
                  "Error: On Board Touch is not disabled!" TITLE},
        StartCase{"BothSecondaries", [](Startup& t) { t.plugIn({0xA000, 0xA200, 0xAA00}); },
                  "", 3, "Touch PID Error!" TITLE},
        StartCase{"DebugModeWithBothPairs",
                  [](Startup& t) { t.plugIn({0xA000, 0xA800, 0xA200, 0xAA00}); }, "x-dy", -1,
                  ""},
        StartCase{"DebugModeWithNothingPresent", [](Startup&) {}, "-d", -1, ""},
        StartCase{"OnePrimaryOneSecondary", [](Startup& t) { t.plugIn({0xA000, 0xAA00}); },
                  "-D", -1, ""}),
    [](const auto& info) { return std::string(info.param.what); });

// "x-dy" contains "-d" and sets dbg_f. "-D -F" sets neither flag, so the match is case-sensitive
// and each start clears the earlier flag. "a-fb" contains "-f" and sets date_f.
TEST_F(Startup, DebugFlagIsACaseSensitiveSubstring) {
    start("x-dy");
    EXPECT_EQ(dbg_f, 1);
    start("-D -F");
    EXPECT_EQ(dbg_f, 0);
    EXPECT_EQ(date_f, 0);
    start("a-fb");
    EXPECT_EQ(date_f, 1);
}

// A missing file is created with the default line ending in "\r\n", and no renamed copy is left.
// An existing file keeps its "\n" text.
TEST_F(Startup, MissingSettingsFileIsCreatedAndAnExistingOneKept) {
    host.removeFile("c:\\longtap.ini");
    EXPECT_EQ(start("-d"), -1);
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,40960,43008\r\n");
    EXPECT_FALSE(host.fileExists("c:\\longtap.xxx"));

    host.writeFile("c:\\longtap.ini", "2,3,40960,43008\n");
    EXPECT_EQ(start("-d"), -1);
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "2,3,40960,43008\n");
}

// The file passes the access test but refuses "r+", so the default line replaces its "2,3" text.
TEST_F(Startup, ASettingsFileThatPassesTheAccessTestButWontOpenIsRewritten) {
    host.writeFile("c:\\longtap.ini", "2,3,40960,43008\n");
    host.refuseOpening("c:\\longtap.ini", "r+");
    EXPECT_EQ(start("-d"), -1);
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,40960,43008\r\n");
}

// Only two controllers are plugged in, yet four probes run, in the order a000, a200, a800, aa00.
// Each probe loads the library from the program's own folder.
TEST_F(Startup, FourProbesLoadTheLibraryFourTimes) {
    host.setProgramPath("D:\\Touch Kit\\touchman.exe");
    plugIn({0xA000, 0xA200});
    host.writeFile("\\touchman.log", "earlier\n");
    EXPECT_EQ(start("touchman.exe"), -1);
    // Beside the program, whatever the current folder; the log line keeps the bare name.
    EXPECT_EQ(host.loads(), std::vector<std::string>(4, "D:\\Touch Kit\\padlink.dll"));
    EXPECT_EQ(padlink->journalLines("SetID"),
              (std::vector<std::string>{"SetID 0 a000 0", "SetID 0 a200 0", "SetID 0 a800 0",
                                        "SetID 0 aa00 0"}));
    closeLog();
    const std::string log = host.readFile("\\touchman.log");
    // rfind at position 0 checks a prefix: the earlier text is kept, and the header line with the
    // current time follows it.
    EXPECT_EQ(log.rfind("earlier\n ------ 940613,950116,970826,1010713 ------ " +
                            host.ctimeText(host.now()),
                        0),
              0u);
    EXPECT_NE(log.find(", cmd=touchman.exe, show=0, err=0 \n"), std::string::npos);
    EXPECT_NE(log.find(" ofp()=0, pid=a200 \n"), std::string::npos);
    EXPECT_NE(log.find(" chkusb, LoadLibrary( padlink.dll )=0x10000000 \n"), std::string::npos);
}

// Without an existing log file, a debug start creates none.
TEST_F(Startup, NoLogFileMeansNoLog) {
    EXPECT_EQ(start("-d"), -1);
    EXPECT_FALSE(host.fileExists("\\touchman.log"));
}

TEST(Chkusb, CodesForEachMissingEntry) {
    dbg_f = 0;
    sim::FakePadlink padlink(bankOf({0xA000}));
    const std::pair<const char*, chkusbResult> cases[] = {
        {"", usbOpened},
        {"OpenPadlink", usbNoOpenPadlink},
        {"ClosePadlink", usbNoClosePadlink},
        {"SetID", usbNoSetID},
        {"WriteTP", usbOpened},  // the probe binds only what it calls
        {"ReadTP", usbOpened},
    };
    for (const auto& c : cases) {
        platform::FakeHost host;
        // Each case gets a new host, so only that case's reduced entry set is registered.
        host.addLibrary("padlink.dll", padlink.entriesWithout(c.first));
        EXPECT_EQ(chkusb(0xA000), c.second) << c.first;
        EXPECT_EQ(host.openLibraries(), 0) << c.first;
    }
}

// Without the library, chkusb reports usbNoLibrary. When the open is refused for an absent
// controller, ClosePadlink is still called once and the library is not left open.
TEST(Chkusb, AbsentControllerOrNoLibrary) {
    dbg_f = 0;
    platform::FakeHost host;
    EXPECT_EQ(chkusb(0xA000), usbNoLibrary);
    sim::FakePadlink padlink(bankOf({0xA000}));
    host.addLibrary("padlink.dll", padlink.entries());
    EXPECT_EQ(chkusb(0xA800), usbOpenRefused);
    EXPECT_EQ(padlink.journalLines("ClosePadlink").size(), 1u);
    EXPECT_EQ(host.openLibraries(), 0);
}

}  // namespace

}  // namespace touchman
