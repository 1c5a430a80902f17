// The virtual controller's state file is replaced whole: whichever step fails, the old bank
// stays in the file, no temporary file stays beside it, and the journal names the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/file_store.h"
#include "simulator/replace_file.h"
#include "simulator/session.h"
#include "simulator/state_file.h"

namespace {

namespace fs = std::filesystem;
using sim::Replace;

// The system's steps, one of which fails; a cut writes only the first bytes and fails.
class FailingSteps : public sim::FileSteps {
public:
    // failAt names the one step that fails. If cutAfter is set, each write puts down only that
    // many bytes and then reports failure.
    FailingSteps(Replace failAt, std::optional<std::size_t> cutAfter)
        : failAt_(failAt), cutAfter_(cutAfter) {}
    std::FILE* create(const std::string& path) override {
        return failAt_ == Replace::notCreated ? nullptr : FileSteps::create(path);
    }
    bool write(std::FILE* f, const std::string& text) override {
        if (cutAfter_) {
            // Only the prefix reaches the temporary file, so a partly written file exists when the
            // store must give up.
            FileSteps::write(f, text.substr(0, *cutAfter_));
            return false;
        }
        return failAt_ != Replace::notWritten && FileSteps::write(f, text);
    }
    bool flush(std::FILE* f) override {
        return failAt_ != Replace::notFlushed && FileSteps::flush(f);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return failAt_ != Replace::notRenamed && FileSteps::rename(from, to);
    }

private:
    Replace failAt_;
    std::optional<std::size_t> cutAfter_;
};

// The file is read in binary, so the text is compared byte for byte.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names are sorted, so the checks do not depend on the folder's listing order.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SimReplaceFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets its own folder, named after the test. It is cleared first so nothing left
        // over from an earlier run can affect the file checks.
        folder = fs::temp_directory_path() / (std::string("sim_replace_") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        state = (folder / "padlink.sim").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    std::string state;
};

TEST_F(SimReplaceFile, TheNewBankReplacesTheOldWholeWithNothingLeftBeside) {
    // The first save creates the file from a single 0xA800 controller. The second save must then
    // replace an existing file.
    ASSERT_EQ(sim::saveBankFile(state, {sim::defaultController(0xA800)}), Replace::done);
    sim::Bank bank = sim::defaultBank();
    bank[0].edgeMask = 11;
    EXPECT_EQ(sim::saveBankFile(state, bank), Replace::done);
    EXPECT_EQ(readText(state), sim::formatBank(bank));
    // Only the state file is left, so the replace leaves no temporary file behind.
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"padlink.sim"});
}

TEST_F(SimReplaceFile, AFailedStepKeepsTheOldBankAndTheJournalNamesTheFile) {
    sim::Bank old = sim::defaultBank();
    old[1].edgeMask = 5;
    const std::string oldText = sim::formatBank(old);
    // The header line, then a controller line that ends at this offset.
    const std::size_t firstLineEnd = oldText.find('\n', oldText.find("pid=")) + 1;
    struct Case {
        const char* what;
        Replace failAt;
        std::optional<std::size_t> cutAfter;
        const char* journal;  // after the path
    };
    const Case cases[] = {
        {"not created", Replace::notCreated, std::nullopt, " cannot be created"},
        {"not written", Replace::notWritten, std::nullopt, " cannot be written"},
        {"not flushed", Replace::notFlushed, std::nullopt, " cannot be flushed"},
        {"not renamed", Replace::notRenamed, std::nullopt,
         " cannot be renamed over the old file"},
        {"cut at a line end", Replace::done, firstLineEnd, " cannot be written"},
        {"cut in a line", Replace::done, firstLineEnd + 20, " cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the old bank in the file and removes the journal, so the journal
        // check sees only this case's lines.
        ASSERT_EQ(sim::saveBankFile(state, old), Replace::done);
        fs::remove(folder / "padlink.sim.journal");
        FailingSteps steps(c.failAt, c.cutAfter);
        sim::FileStore store(state, steps);
        sim::FileJournal journal(state + ".journal");
        sim::Session session(store, journal);
        session.setId(0, 0xA000, 0);
        session.open();
        // A 32-byte block named D1_setedge, with 0x0b in byte 10. Writing it through the session
        // makes the store try to save the file.
        std::vector<unsigned char> block(32, 0);
        std::memcpy(block.data(), "D1_setedge", 10);
        block[10] = 0x0b;
        session.write(block.data());

        // Whichever step failed, the state file still holds the old text, and only the state file
        // and its journal are in the folder.
        EXPECT_EQ(readText(state), oldText);
        EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"padlink.sim",
                                                             "padlink.sim.journal"}));
        const std::string lines = readText(state + ".journal");
        // The journal line names the full state path, followed by the text for the step that
        // failed.
        EXPECT_NE(lines.find("\nnot saved: " + state + c.journal + "\n"), std::string::npos)
            << lines;
    }
}

}  // namespace
