// "cursor.dat": the user's own arrow, replaced whole and only when it changes, and read back
// only when it is no larger than the manager writes it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/cursor_hiding.h"
#include "common/debug_log.h"
#include "platform/testing/fake_host.h"

namespace {

using platform::FileReplace;
using platform::RegRoot;

// Registry key under the current user whose Arrow value showPointer sets from cursor.dat.
const char* const cursors = "Control Panel\\Cursors";

// A replace that fails at any stage leaves cursor.dat with its old text and logs one line naming
// that stage; a write cut short reports notWritten like a failed write and leaves one temporary
// file, where the plain failures leave none.
TEST(CursorFile, AFailedSaveLeavesTheOldFileWholeAndLogsIt) {
    struct Case {
        const char* what;
        FileReplace failure;
        std::optional<std::size_t> cutAfter;
        FileReplace result;
        const char* log;  // the log's own last line, "\n\n", follows
        std::size_t leftovers;
    };
    const Case cases[] = {
        {"not created", FileReplace::notCreated, std::nullopt, FileReplace::notCreated,
         " cursor.dat not written: cannot be created \n", 0},
        {"not written", FileReplace::notWritten, std::nullopt, FileReplace::notWritten,
         " cursor.dat not written: cannot be written \n", 0},
        {"not flushed", FileReplace::notFlushed, std::nullopt, FileReplace::notFlushed,
         " cursor.dat not written: cannot be flushed \n", 0},
        {"not renamed", FileReplace::notRenamed, std::nullopt, FileReplace::notRenamed,
         " cursor.dat not written: cannot be renamed over the old file \n", 0},
        {"cut before the first byte", FileReplace::done, 0, FileReplace::notWritten,
         " cursor.dat not written: cannot be written \n", 1},
        {"cut in the text", FileReplace::done, 9, FileReplace::notWritten,
         " cursor.dat not written: cannot be written \n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::FakeHost host;
        host.writeFile("cursor.dat", "C:\\Cursors\\old.cur");
        host.writeFile("\\touchman.log", "");
        // The log opens in append mode on an empty file, so afterwards it holds only saveArrow's
        // line and the closing blank lines.
        openLog("\\touchman.log", "a+");
        host.failReplaces(c.failure);
        if (c.cutAfter) host.cutReplacesAfter(*c.cutAfter);

        EXPECT_EQ(saveArrow("C:\\Cursors\\new.cur"), c.result);
        closeLog();
        EXPECT_EQ(host.readFile("cursor.dat"), "C:\\Cursors\\old.cur");
        EXPECT_EQ(host.readFile("\\touchman.log"), std::string(c.log) + "\n\n");
        EXPECT_EQ(host.leftoverTemporaries("cursor.dat").size(), c.leftovers);
    }
}

// A disk that takes no write shows which texts saveArrow tries to write at all.
TEST(CursorFile, OnlyAnotherTextIsWritten) {
    const std::string arrow = "C:\\Cursors\\new.cur";
    struct Case {
        const char* what;
        std::optional<std::string> before;
        FileReplace result;
    };
    // Only the exact same text returns done without writing; a missing, empty, longer or
    // differently ended file is rewritten, which here fails with notFlushed.
    const Case cases[] = {
        {"missing", std::nullopt, FileReplace::notFlushed},
        {"empty", "", FileReplace::notFlushed},
        {"the same text", arrow, FileReplace::done},
        {"the same with a line end", arrow + "\r\n", FileReplace::notFlushed},
        {"another arrow", "C:\\Cursors\\old.cur", FileReplace::notFlushed},
        {"too large", arrow + std::string(200, ' '), FileReplace::notFlushed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::FakeHost host;
        if (c.before) host.writeFile("cursor.dat", *c.before);
        host.failReplaces(FileReplace::notFlushed);
        EXPECT_EQ(saveArrow(arrow), c.result);

        // Once writes succeed, each case ends with exactly the arrow text in the file.
        host.failReplaces(FileReplace::done);
        EXPECT_EQ(saveArrow(arrow), FileReplace::done);
        EXPECT_EQ(host.readFile("cursor.dat"), arrow);
    }
}

// 127 characters plus two bytes (129) still read, keeping only the first 127, as the "bb" case
// shows; at 130 bytes the file counts as none, showPointer returns arrow_m.cur and no Arrow value
// is left.
TEST(CursorFile, AFileLargerThanTheManagerWritesIsReadAsNone) {
    const std::string longest(127, 'a');
    struct Case {
        std::string saved;
        std::optional<std::string> arrow;
        std::string crsfn;
    };
    const Case cases[] = {
        {longest + "\r\n", longest, longest},
        {longest + "bb", longest, longest},
        {longest + "\r\n\n", std::nullopt, "arrow_m.cur"},
        {std::string(100000, 'c'), std::nullopt, "arrow_m.cur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.size());
        platform::FakeHost host;
        // Arrow starts as hiddenArrow, so each case shows whether showPointer puts the saved arrow
        // back or leaves the value absent.
        host.setRegString(RegRoot::CurrentUser, cursors, "Arrow", hiddenArrow);
        host.writeFile("cursor.dat", c.saved);
        EXPECT_EQ(showPointer(), c.crsfn);
        EXPECT_EQ(host.regString(RegRoot::CurrentUser, cursors, "Arrow"), c.arrow);
    }
}

}  // namespace
