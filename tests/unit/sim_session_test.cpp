// The five entries over a bank, through the in-process fake and through state files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "common/padlink_api.h"
#include "simulator/fake_padlink.h"
#include "simulator/file_store.h"
#include "simulator/state_file.h"

namespace {

namespace fs = std::filesystem;
using Block = std::vector<unsigned char>;

// Builds one command block: the name's bytes without a terminator, then each value as one byte
// right after it, and zeros for the rest. For example, command("D1_setca", {0, 1, 2, 3}) gives the
// eight name bytes, then 00 01 02 03, then zeros. Each value is cast to unsigned char, so it is
// kept modulo 256.
Block command(const char* name, std::initializer_list<int> values = {}) {
    Block b(padlink::blockSize, 0);
    std::memcpy(b.data(), name, std::strlen(name));
    std::size_t i = std::strlen(name);
    for (int v : values) b[i++] = static_cast<unsigned char>(v);
    return b;
}

// The entries as a caller binds them by name.
struct Bound {
    // Each entry is looked up with map::at, so a table that lacks any of the five names throws
    // std::out_of_range here instead of leaving a null pointer to call later.
    explicit Bound(const std::map<std::string, void*>& table)
        : setId(reinterpret_cast<SetIDFn>(table.at("SetID"))),
          open(reinterpret_cast<OpenPadlinkFn>(table.at("OpenPadlink"))),
          close(reinterpret_cast<ClosePadlinkFn>(table.at("ClosePadlink"))),
          write(reinterpret_cast<WriteTPFn>(table.at("WriteTP"))),
          read(reinterpret_cast<ReadTPFn>(table.at("ReadTP"))) {}

    // One exchange as the programs make it: write, blank the buffer, read.
    Block ask(Block block) {
        // The block is taken by value, so the caller's command stays as it was. Blanking it to
        // spaces before the read means any byte still ' ' afterwards was put there by the read,
        // not left over from the command.
        write(block.data());
        std::fill(block.begin(), block.end(), ' ');
        read(block.data());
        return block;
    }

    // Raw entry points cast from the table; calling one whose table entry has the wrong signature
    // is undefined.
    SetIDFn setId;
    OpenPadlinkFn open;
    ClosePadlinkFn close;
    WriteTPFn write;
    ReadTPFn read;
};

// Controllers keep the order of pids, which matters because an open without SetID takes the first
// present one.
sim::Bank bankOf(std::initializer_list<int> pids) {
    sim::Bank bank;
    for (int pid : pids) bank.push_back(sim::defaultController(pid));
    return bank;
}

TEST(SimSession, JournalRecordsEveryCall) {
    sim::FakePadlink fake;
    Bound lib(fake.entries());
    EXPECT_EQ(lib.setId(0, 0xA200, 0), 0);
    EXPECT_EQ(lib.open(), 0);
    const Block reply = lib.ask(command("D1_setca", {0, 1, 2, 3}));
    EXPECT_EQ(lib.close(), 0);
    EXPECT_EQ(reply[0], ' ');
    // Every call leaves one line: pids in lowercase hex, WriteTP with the written bytes in hex,
    // and ReadTP with the reply bytes, here 20 44 (' ' and 'D') followed by zeros.
    EXPECT_EQ(fake.journal(),
              (std::vector<std::string>{
                  "SetID 0 a200 0",
                  "OpenPadlink a200 -> 0",
                  "WriteTP a200 44315f7365746361000102030000000000",
                  "ReadTP a200 2044" + std::string(60, '0'),
                  "ClosePadlink",
              }));
}

TEST(SimSession, WithoutSetIdTheFirstPresentControllerOpens) {
    // A800 comes first but is absent, so the open falls to AA00 even though A000 is present later
    // in the bank.
    sim::Bank bank = bankOf({0xA800, 0xAA00, 0xA000});
    bank[0].faults.absent = true;
    sim::FakePadlink fake(bank);
    Bound lib(fake.entries());
    EXPECT_EQ(lib.open(), 0);
    EXPECT_EQ(fake.journal().back(), "OpenPadlink aa00 -> 0");
}

TEST(SimSession, OpenFailsForMissingAbsentAndRefusingControllers) {
    sim::Bank bank = bankOf({0xA000, 0xA800, 0xA200});
    bank[1].faults.absent = true;
    bank[2].faults.refuseOpen = true;
    sim::FakePadlink fake(bank);
    Bound lib(fake.entries());
    // AA00 is not in the bank, A800 is absent, A200 refuses to open, and 0 fails even though A000
    // is present. So a set id of 0 does not fall back to a default. After each failed open, write
    // and read return 1, and the read leaves the buffer as it was.
    for (int pid : {0xAA00, 0xA800, 0xA200, 0}) {
        SCOPED_TRACE(pid);
        lib.setId(0, pid, 0);
        EXPECT_NE(lib.open(), 0);
        EXPECT_EQ(lib.write(command("D1_setca", {1, 1, 1, 1}).data()), 1);
        Block untouched(padlink::blockSize, 'x');
        EXPECT_EQ(lib.read(untouched.data()), 1);
        EXPECT_EQ(untouched, Block(padlink::blockSize, 'x'));
        lib.close();
    }
    // A200's comp still equals its default, so the setca sent after its refused open never reached
    // it.
    EXPECT_EQ(fake.controller(0xA200).comp, sim::defaultController(0xA200).comp);
    // Failed sessions still journal their writes, with "none" in place of a pid, once for each of
    // the four pids.
    EXPECT_EQ(fake.journalLines("WriteTP none ").size(), 4u);
}

TEST(SimSession, NoPresentControllerMeansNoDefault) {
    sim::Bank bank = bankOf({0xA000});
    bank[0].faults.absent = true;
    sim::FakePadlink fake(bank);
    Bound lib(fake.entries());
    EXPECT_NE(lib.open(), 0);
    EXPECT_EQ(fake.journal().back(), "OpenPadlink none -> 1");
}

TEST(SimSession, ReadBeforeAnyWriteGetsAPlainReply) {
    sim::FakePadlink fake;
    Bound lib(fake.entries());
    lib.open();
    Block block(padlink::blockSize, ' ');
    // With no command written, the reply is ' ', 'D' and zeros; the buffer's earlier spaces are
    // all overwritten.
    EXPECT_EQ(lib.read(block.data()), 0);
    Block expected(padlink::blockSize, 0);
    expected[0] = ' ';
    expected[1] = 'D';
    EXPECT_EQ(block, expected);
}

TEST(SimSession, WritesLandInTheBankAndBankChangesAreSeen) {
    sim::FakePadlink fake;
    Bound lib(fake.entries());
    lib.setId(0, 0xA000, 0);
    lib.open();
    // Of the stssm values, the first byte sets suspend and the fourth sets startup, 1 and 9 here.
    lib.write(command("D1_stssm", {1, 0, 0, 9}).data());
    EXPECT_EQ(fake.controller(0xA000).suspend, 1);
    EXPECT_EQ(fake.controller(0xA000).startup, 9);
    // The bank is changed directly, and the next version query reports the new value in reply
    // bytes 10 to 12.
    fake.controller(0xA000).version = {{3, 9, 7}};
    const Block reply = lib.ask(command("D1_rfwver"));
    EXPECT_EQ(std::vector<int>(reply.begin() + 10, reply.begin() + 13),
              (std::vector<int>{3, 9, 7}));
}

TEST(SimSession, AControllerThatRefusesWritesKeepsItsStateButStillAnswers) {
    sim::Bank bank = bankOf({0xA000});
    bank[0].faults.refuseWrite = true;
    sim::FakePadlink fake(bank);
    Bound lib(fake.entries());
    lib.setId(0, 0xA000, 0);
    ASSERT_EQ(lib.open(), 0);
    // A refused set returns 1 for both stssm and buzopt. The controller keeps its defaults,
    // startup 5 and swap 0, as the next lines check.
    EXPECT_EQ(lib.write(command("D1_stssm", {1, 0, 0, 9}).data()), 1);
    EXPECT_EQ(lib.write(command("D1_buzopt", {0, 3, 4, 0xA5, 1}).data()), 1);
    EXPECT_EQ(fake.controller(0xA000).startup, 5);
    EXPECT_EQ(fake.controller(0xA000).swap, 0);
    // A query still succeeds on a write-refusing controller and answers with the default version
    // 4,0,0.
    EXPECT_EQ(lib.write(command("D1_rfwver").data()), 0);
    Block reply(padlink::blockSize, ' ');
    lib.read(reply.data());
    EXPECT_EQ(std::vector<int>(reply.begin(), reply.begin() + 2), (std::vector<int>{' ', 'D'}));
    EXPECT_EQ(std::vector<int>(reply.begin() + 10, reply.begin() + 13),
              (std::vector<int>{4, 0, 0}));
    // The two refused writes are journaled too, so there are three WriteTP lines in all.
    EXPECT_EQ(fake.journalLines("WriteTP").size(), 3u);
}

TEST(SimSession, EntriesWithoutLeavesOutExactlyOne) {
    sim::FakePadlink fake;
    for (const char* entry : {"OpenPadlink", "WriteTP", "ReadTP", "ClosePadlink", "SetID"}) {
        SCOPED_TRACE(entry);
        // Each table drops only the named entry, so it holds the other four.
        const auto table = fake.entriesWithout(entry);
        EXPECT_EQ(table.size(), 4u);
        EXPECT_EQ(table.count(entry), 0u);
    }
}

TEST(SimSession, OnlyOneFakeAtATime) {
    sim::FakePadlink fake;
    // Constructing a second fake while the first is alive throws std::logic_error.
    EXPECT_THROW(sim::FakePadlink second, std::logic_error);
}

TEST(SimSession, AnAnswerRewritesTheReplyToTheLastCommandOnly) {
    sim::FakePadlink fake;
    Bound lib(fake.entries());
    std::vector<std::string> asked;
    // The hook gets the last command written and may change the reply before ReadTP copies it out;
    // here it sets byte 13.
    fake.answerWith([&](const sim::Command& last, sim::Reply& reply) {
        asked.emplace_back(reinterpret_cast<const char*>(last.data()));
        reply[13] = 'k';
    });
    lib.setId(0, 0xA000, 0);
    lib.open();
    const Block reply = lib.ask(command("D1_rfwver"));
    EXPECT_EQ(asked, std::vector<std::string>{"D1_rfwver"});
    EXPECT_EQ(std::vector<int>(reply.begin(), reply.begin() + 14),
              (std::vector<int>{' ', 'D', 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 'k'}));
    // The journal shows what the model answered.
    EXPECT_EQ(fake.journal().back(),
              "ReadTP a000 2044" + std::string(16, '0') + "04" + std::string(42, '0'));
    lib.close();
    Block untouched(padlink::blockSize, 'x');
    // After close, read fails with 1 and the hook is not called, so asked keeps its single entry.
    EXPECT_EQ(lib.read(untouched.data()), 1);
    EXPECT_EQ(asked.size(), 1u);

    // Passing nullptr removes the hook, so byte 13 of the next reply stays 0.
    fake.answerWith(nullptr);
    lib.open();
    EXPECT_EQ(lib.ask(command("D1_rfwver"))[13], 0);
}

// The DLL's storage: two sessions on one state file stand for two programs in turn.
class SimFileSession : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Names come from the test's own name, so each test gets its own files in the temp folder.
        // Both files are removed before and after the test, so nothing left from one run is read
        // by another.
        state = (fs::temp_directory_path() / (std::string("sim_session_") + info->name() + ".sim"))
                    .string();
        journal = state + ".journal";
        std::remove(state.c_str());
        std::remove(journal.c_str());
    }
    void TearDown() override {
        std::remove(state.c_str());
        std::remove(journal.c_str());
    }
    std::vector<std::string> journalLines() {
        // Reads the journal file line by line; a missing file gives an empty list.
        std::ifstream in(journal);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string state, journal;
};

TEST_F(SimFileSession, OneProgramsWritesAreSeenByTheNext) {
    {
        // The first session lives only inside this block, so its store and journal are gone before
        // the second session opens the same files.
        sim::FileStore store(state);
        sim::FileJournal log(journal);
        sim::Session writer(store, log);
        writer.setId(0, 0xA200, 0);
        writer.open();
        writer.write(command("D1_setedge", {0x0b, 1, 2, 3, 4}).data());
        writer.close();
    }
    // Index 1 of the loaded bank is A200, the controller the writer set its id to.
    EXPECT_EQ(sim::loadBankFile(state)[1].edgeMask, 0x0b);
    sim::FileStore store(state);
    sim::FileJournal log(journal);
    sim::Session reader(store, log);
    reader.setId(0, 0xA200, 0);
    reader.open();
    Block block = command("D1_readedge");
    reader.write(block.data());
    reader.read(block.data());
    // The reader gets back the edge mask and four values at reply bytes 9 to 13, so the state file
    // carried them from one session to the next.
    EXPECT_EQ(std::vector<int>(block.begin() + 9, block.begin() + 14),
              (std::vector<int>{0x0b, 1, 2, 3, 4}));
    const auto lines = journalLines();
    // Both sessions append to one journal, four lines each: SetID, OpenPadlink, WriteTP, then
    // ClosePadlink for the writer and ReadTP for the reader.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "WriteTP a200 44315f736574656467650b010203040000");
    EXPECT_EQ(lines[3], "ClosePadlink");
    EXPECT_EQ(lines[6], "WriteTP a200 44315f7265616465646765000000000000");
}

TEST_F(SimFileSession, QueriesLeaveTheStateFileAlone) {
    sim::FileStore store(state);
    sim::FileJournal log(journal);
    sim::Session session(store, log);
    session.open();
    Block block = command("D1_allmodeopt");
    session.write(block.data());
    // A query alone does not create the state file; the later set creates it.
    EXPECT_FALSE(fs::exists(state));
    session.write(command("D1_mbmodeopt", {2}).data());
    // The open had no SetID, so the first controller in the bank got the set, which is index 0.
    EXPECT_EQ(sim::loadBankFile(state)[0].settings[sim::mbMode], 2);
}

TEST_F(SimFileSession, MalformedStateFileIsReplacedByDefaultsOnTheNextSet) {
    std::ofstream(state) << "pid=a000 version=oops\nnonsense\n";
    sim::FileStore store(state);
    sim::FileJournal log(journal);
    sim::Session session(store, log);
    // Opening still succeeds on a malformed file, and the version query answers with the default
    // 4,0,0.
    EXPECT_EQ(session.open(), 0);
    Block block = command("D1_rfwver");
    session.write(block.data());
    session.read(block.data());
    EXPECT_EQ(std::vector<int>(block.begin() + 10, block.begin() + 13),
              (std::vector<int>{4, 0, 0}));
    session.write(command("D1_setca", {1, 2, 3, 4}).data());
    const sim::Bank bank = sim::loadBankFile(state);
    // The first line's pid survives with default fields, and the "nonsense" line is dropped, so
    // the rewritten file holds just that one controller.
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].comp, (std::array<std::uint8_t, 4>{{1, 2, 3, 4}}));
}

}  // namespace
