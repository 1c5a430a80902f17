// The manager's test of "c:\longtap.ini" at start: the default line is written atomically,
// a copy left under "c:\longtap.xxx" by a cut is brought back, and a folder of that name is
// refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "manager/flags.h"
#include "manager/startup.h"
#include "platform/testing/fake_host.h"

namespace touchman {

namespace {

using platform::FileReplace;

// Fixture that runs startManager against a FakeHost and collects the message box texts.
class SettingsFile : public ::testing::Test {
public:
    // dbg_f and date_f are globals that outlive a test, so they are cleared before each one.
    void SetUp() override { dbg_f = date_f = 0; }
    void TearDown() override { closeLog(); }

    // With "-d", an exit code of -1 means the start went past the settings-file check.
    int start() {
        EntryArgs args;
        args.commandLine = "-d";
        return startManager(args);
    }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& b : host.boxes())
            texts.push_back(b.text);
        return texts;
    }

    platform::FakeHost host;
};

// The prefix of the rights box. The doubled space and the line break must match the text exactly.
#define RIGHTS "Please rerun this program  by right clicking the program icon,\n" \
               " and choosing \"Run as administrator\". "

// The renamed copy becomes the file only when it stands alone. When a file already exists, that
// file is kept and the copy is deleted. None of the three cases shows a box.
TEST_F(SettingsFile, StaleRenameIsRestoredWhenAloneAndDroppedBesideTheFile) {
    struct Case {
        const char* what;
        const char* ini;  // nullptr: no such file before the start
        const char* xxx;
        const char* iniAfter;
    };
    const Case cases[] = {
        {"only the renamed copy", nullptr, "0,2,40960,43008\n", "0,2,40960,43008\n"},
        {"both", "0,3,40960,43008\n", "0,2,40960,43008\n", "0,3,40960,43008\n"},
        {"only the file", "0,3,40960,43008\n", nullptr, "0,3,40960,43008\n"},
    };
    for (const Case& c : cases) {
        host.removeFile("c:\\longtap.ini");
        host.removeFile("c:\\longtap.xxx");
        if (c.ini) host.writeFile("c:\\longtap.ini", c.ini);
        if (c.xxx) host.writeFile("c:\\longtap.xxx", c.xxx);
        EXPECT_EQ(start(), -1) << c.what;
        EXPECT_EQ(host.readFile("c:\\longtap.ini"), c.iniAfter) << c.what;
        EXPECT_FALSE(host.fileExists("c:\\longtap.xxx")) << c.what;
        EXPECT_EQ(boxTexts(), std::vector<std::string>{}) << c.what;
    }
}

// When the file is read-only, the start stops with 1 and the renamed copy keeps its text.
TEST_F(SettingsFile, RenamedCopyBesideAReadOnlyFileIsKept) {
    host.writeFile("c:\\longtap.ini", "0,0,40960,43008\n");
    host.writeFile("c:\\longtap.xxx", "0,2,40960,43008\n");
    host.setReadOnly("c:\\longtap.ini");
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(host.readFile("c:\\longtap.xxx"), "0,2,40960,43008\n");
}

// realPath maps the host path to the disk, so a real folder takes the settings file's place. The
// expected result is a rights box with (1, 1), the folder untouched, and no temporary files.
TEST_F(SettingsFile, AFolderOfThatNameIsRefusedAndLeftAlone) {
    std::filesystem::create_directories(host.realPath("c:\\longtap.ini"));
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{RIGHTS "(1, 1)"});
    EXPECT_TRUE(std::filesystem::is_directory(host.realPath("c:\\longtap.ini")));
    EXPECT_EQ(host.leftoverTemporaries("c:\\longtap.ini"), std::vector<std::string>{});
}

// The default line replaces a file that passes the permission test but will not open for
// reading and writing. Whatever step fails, that file keeps its text and the log says which
// file kept it; a cut leaves its temporary file as the power cut would, never a half file.
TEST(SettingsFileWrite, DefaultLineThatFailsLeavesTheOldFileWhole) {
    // This test has no fixture, so it clears the flags itself.
    dbg_f = date_f = 0;
    struct Case {
        const char* what;
        FileReplace failure;
        std::size_t cutAfter;  // 0: no cut
        const char* logLine;
        std::size_t leftovers;
    };
    const Case cases[] = {
        {"not created", FileReplace::notCreated, 0,
         " c:\\longtap.ini not written: cannot be created \n", 0},
        {"not written", FileReplace::notWritten, 0,
         " c:\\longtap.ini not written: cannot be written \n", 0},
        {"not flushed", FileReplace::notFlushed, 0,
         " c:\\longtap.ini not written: cannot be flushed \n", 0},
        {"not renamed", FileReplace::notRenamed, 0,
         " c:\\longtap.ini not written: cannot be renamed over the old file \n", 0},
        {"cut in the line", FileReplace::done, 7,
         " c:\\longtap.ini not written: cannot be written \n", 1},
        {"cut before the line end", FileReplace::done, 15,
         " c:\\longtap.ini not written: cannot be written \n", 1},
    };
    for (const Case& c : cases) {
        // A fresh host in each case keeps one case's injected failure out of the next.
        platform::FakeHost host;
        // An empty log file must exist first. Without one nothing is logged, and the expected log
        // line could not be found.
        host.writeFile("\\touchman.log", "");
        host.writeFile("c:\\longtap.ini", "0,2,40960,43008\n");
        // The file passes the permission test, but opening it with "r+" is refused. That sends the
        // start down the default-line path.
        host.refuseOpening("c:\\longtap.ini", "r+");
        host.failReplaces(c.failure);
        // A cut after 7 or 15 bytes is reported as a write failure and leaves one temporary file,
        // not a half-written settings file.
        if (c.cutAfter) host.cutReplacesAfter(c.cutAfter);

        EntryArgs args;
        args.commandLine = "-d";
        EXPECT_EQ(startManager(args), -1) << c.what;
        // The log is closed before it is read, so its text is complete.
        closeLog();
        EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,2,40960,43008\n") << c.what;
        EXPECT_NE(host.readFile("\\touchman.log").find(c.logLine), std::string::npos)
            << c.what;
        EXPECT_EQ(host.leftoverTemporaries("c:\\longtap.ini").size(), c.leftovers) << c.what;
    }
}

// No settings file exists and the write is cut after 7 bytes. The start stops with the rights box
// and no file is created.
TEST_F(SettingsFile, MissingFileThatCannotBeWrittenIsRefusedWithoutAHalfFile) {
    host.cutReplacesAfter(7);
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{RIGHTS "(1, 1)"});
    EXPECT_FALSE(host.fileExists("c:\\longtap.ini"));
}

// A clean write leaves the default line ending in "\r\n", no "not written" line in the log and no
// temporary file.
TEST_F(SettingsFile, WrittenDefaultLineLogsNothingMore) {
    host.writeFile("\\touchman.log", "");
    EXPECT_EQ(start(), -1);
    closeLog();
    EXPECT_EQ(host.readFile("c:\\longtap.ini"), "0,0,40960,43008\r\n");
    EXPECT_EQ(host.readFile("\\touchman.log").find("not written"), std::string::npos);
    EXPECT_EQ(host.leftoverTemporaries("c:\\longtap.ini"), std::vector<std::string>{});
}

}  // namespace

}  // namespace touchman
