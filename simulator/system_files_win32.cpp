#include <windows.h>

#include <io.h>

#include "simulator/system_files.h"

namespace sim {

bool syncToDisk(std::FILE* f) {
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

// The C library's rename refuses an existing target here.
bool renameOver(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

unsigned long processId() { return GetCurrentProcessId(); }

}  // namespace sim
