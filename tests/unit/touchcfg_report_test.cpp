// touchcfg's "--report FILE": what an installer's custom action, which cannot redirect, reads
// of each run afterwards, and what happens when that file cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/terminal.h"
#include "touchcfg/command_line.h"
#include "touchcfg/report.h"

namespace touchcfg {

namespace {

using Strings = std::vector<std::string>;

const char* const reportFile = "C:\\Program Files\\Touch Kit\\touchcfg-install.log";

std::string windowsLines(const std::string& text) {
    std::string lines;
    for (char c : text)
        lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return lines;
}

class TouchcfgReport : public ::testing::Test, public support::Terminal {
protected:
    void SetUp() override {
        host.addRegKey(platform::RegRoot::CurrentUser, "Control Panel\\Cursors");
        host.writeFile("c:\\longtap.ini", "0,2,40960,41472\n");
        host.writeFile(reportFile, "earlier run\r\n");
    }

    ExitCode run(const Strings& args) {
        console = Console{};
        std::string line = "touchcfg";
        for (const std::string& a : args)
            line += " " + a;
        return runReported(args, line, console);
    }

    Console console;
};

// Standard output and error are printed as without the option and appended after a line
// with the run's start time (show reads for 3 s) and the command line; each run adds to what
// is there.
TEST_F(TouchcfgReport, EachRunIsAppendedWithItsTimeCommandLineOutputAndExitCode) {
    plugIn(support::bankOf({0xA000}));
    ASSERT_EQ(run({"show", "--report", reportFile}), exitDone);
    const std::string shown = console.out;
    EXPECT_EQ(shown.substr(0, 21), "[first] product a000,");
    EXPECT_EQ(console.err, "");

    host.writeFile("c:\\kit\\bad.ini",
                   "[first]\r\nedge_lef = 1\r\n; end of settings\r\n");
    ASSERT_EQ(run({"--report", reportFile, "import", "--check", "c:\\kit\\bad.ini"}),
              exitBadFile);
    const std::string refused = console.err;
    EXPECT_EQ(refused, "c:\\kit\\bad.ini:2: edge_lef: unknown key in [first]\n");
    EXPECT_EQ(console.out, "");

    const std::string r = reportFile;
    EXPECT_EQ(host.readFile(reportFile),
              "earlier run\r\n" +
                  windowsLines("Mon Jan 05 09:07:03 2015 touchcfg show --report " + r + "\n" +
                               shown + "exit 0\n" +
                               "Mon Jan 05 09:07:06 2015 touchcfg --report " + r +
                               " import --check c:\\kit\\bad.ini\n" + refused + "exit 2\n"));
}

TEST_F(TouchcfgReport, AnOptionWithoutOneFileIsABadCommandLineAndNothingRuns) {
    plugIn(support::bankOf({0xA000}));
    for (const Strings& args : {Strings{"show", "--report"}, Strings{"show", "--report", ""},
                                Strings{"--report", "a.log", "show", "--report", "b.log"}}) {
        SCOPED_TRACE(args.back());
        EXPECT_EQ(run(args), exitUsage);
        EXPECT_EQ(console.out, "");
        EXPECT_EQ(console.err, "touchcfg: --report takes one file\n" + std::string(usageText));
        EXPECT_EQ(host.readFile("a.log"), "");
        EXPECT_EQ(padlink->journal(), Strings{});
    }
}

// A report that cannot be written is a failure of the run: an installer must not read a
// missing report as a good one.
TEST_F(TouchcfgReport, AReportThatCannotBeWrittenIsSaidAndTurnsSuccessInto4) {
    host.refuseOpening(reportFile, "ab");
    plugIn(support::bankOf({0xA000}));
    EXPECT_EQ(run({"show", "--report", reportFile}), exitNotWritten);
    EXPECT_NE(console.out, "");
    EXPECT_EQ(console.err, "touchcfg: " + std::string(reportFile) + ": report not written\n");

    plugIn({});
    EXPECT_EQ(run({"show", "--report", reportFile}), exitNoController);
    EXPECT_EQ(console.err, "touchcfg: no touch controller found\n"
                           "touchcfg: " + std::string(reportFile) + ": report not written\n");
    EXPECT_EQ(host.readFile(reportFile), "earlier run\r\n");
}

}  // namespace

}  // namespace touchcfg
