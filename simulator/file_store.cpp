/*
 * Keeps the bank in the state file and the journal lines in a file beside it, with both paths
 * taken from the environment.
 */
#include "simulator/file_store.h"

#include <cstdlib>
#include <fstream>

#include "simulator/state_file.h"

namespace sim {
namespace {

// An empty variable counts as unset.
std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

SimPaths simPaths(const std::string& defaultState) {
    SimPaths p;
    p.state = envOr("PADLINK_SIM", defaultState);
    // Derived from the resolved state path: PADLINK_SIM=bank.txt gives bank.txt.journal.
    p.journal = envOr("PADLINK_SIM_JOURNAL", p.state + ".journal");
    return p;
}

Bank FileStore::load() { return loadBankFile(path_); }

std::string FileStore::save(const Bank& bank) {
    const Replace saved = saveBankFile(path_, bank, steps_);
    // For example "bank.txt cannot be renamed over the old file".
    return saved == Replace::done ? "" : path_ + " " + replaceText(saved);
}

// Opened per line so that a crash of the caller loses nothing already written.
void FileJournal::append(const std::string& line) {
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line << '\n';
}

}  // namespace sim
