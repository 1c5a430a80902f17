/*
 * Binds the five library entries to an in-memory bank for tests. Impl serves as both the Session's
 * store and its journal, reading and writing the owner's bank_ and journal_ directly, so a test's
 * edits to the bank show at the next call. The exported functions reach the one live Impl through
 * a file-level pointer that the constructor sets and the destructor clears. ReadTP passes the
 * model's reply through the test's answer function after the journal has recorded it.
 */
#include "simulator/fake_padlink.h"

#include <cstring>
#include <stdexcept>

#include "common/padlink_api.h"
#include "simulator/session.h"

namespace sim {

class FakePadlink::Impl : public Store, public Journal {
public:
    explicit Impl(FakePadlink& o) : owner(o), session(*this, *this) {}
    // A copy: the session works on it and hands changes back through save.
    Bank load() override { return owner.bank_; }
    std::string save(const Bank& bank) override {
        owner.bank_ = bank;
        return "";
    }
    void append(const std::string& line) override { owner.journal_.push_back(line); }

    // Kept, even when nothing is open, so that answer_ sees which command a reply belongs to.
    int write(const unsigned char* block) {
        lastWritten = commandFrom(block);
        return session.write(block);
    }
    int read(unsigned char* block) {
        const int result = session.read(block);
        // Only a successful read is rewritten; the journal line written inside session.read still
        // holds the model's reply.
        if (result == 0 && owner.answer_) {
            Reply reply;
            std::memcpy(reply.data(), block, reply.size());
            owner.answer_(lastWritten, reply);
            std::memcpy(block, reply.data(), reply.size());
        }
        return result;
    }

    FakePadlink& owner;
    Session session;
    Command lastWritten{};
};

namespace {

FakePadlink::Impl* live = nullptr;

// Without a live fake the library behaves as one with no controller behind it.
extern "C" {
int PADLINK_CALL fakeSetID(int first, int pid, int third) {
    return live ? live->session.setId(first, pid, third) : 0;
}
int PADLINK_CALL fakeOpenPadlink() { return live ? live->session.open() : noController; }
int PADLINK_CALL fakeClosePadlink() { return live ? live->session.close() : 0; }
int PADLINK_CALL fakeWriteTP(unsigned char* block) {
    return live ? live->write(block) : 1;
}
int PADLINK_CALL fakeReadTP(unsigned char* block) { return live ? live->read(block) : 1; }
}

template <typename Fn>
void* address(Fn fn) {
    return reinterpret_cast<void*>(fn);
}

}  // namespace

// impl_ is built last of the members, so Impl refers to a constructed bank_ and journal_; a second
// instance throws and leaves the first one live.
FakePadlink::FakePadlink(Bank bank) : bank_(std::move(bank)), impl_(new Impl(*this)) {
    if (live) throw std::logic_error("a FakePadlink is already live");
    live = impl_.get();
}

FakePadlink::~FakePadlink() { live = nullptr; }

std::map<std::string, void*> FakePadlink::entries() const {
    return {
        {"SetID", address(&fakeSetID)},
        {"OpenPadlink", address(&fakeOpenPadlink)},
        {"ClosePadlink", address(&fakeClosePadlink)},
        {"WriteTP", address(&fakeWriteTP)},
        {"ReadTP", address(&fakeReadTP)},
    };
}

std::map<std::string, void*> FakePadlink::entriesWithout(const std::string& entry) const {
    auto table = entries();
    table.erase(entry);
    return table;
}

Controller& FakePadlink::controller(int pid) {
    Controller* c = findController(bank_, pid);
    if (!c) throw std::out_of_range("no controller with that pid in the fake's bank");
    return *c;
}

std::vector<std::string> FakePadlink::journalLines(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : journal_)
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    return lines;
}

}  // namespace sim
