#include <unistd.h>

#include "simulator/system_files.h"

namespace sim {

bool syncToDisk(std::FILE* f) { return ::fsync(::fileno(f)) == 0; }

// POSIX rename replaces the target atomically.
bool renameOver(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

unsigned long processId() { return static_cast<unsigned long>(::getpid()); }

}  // namespace sim
