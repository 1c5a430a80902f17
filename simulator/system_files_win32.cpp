#include <windows.h>

#include <io.h>

#include "simulator/system_files.h"

namespace sim {

bool syncToDisk(std::FILE* f) {
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

// The C library's rename refuses an existing target here. Windows also refuses to rename
// over a read-only file and Wine does not: asked first, a read-only file keeps its bank on both.
bool renameOver(const std::string& from, const std::string& to) {
    const DWORD attributes = GetFileAttributesA(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

unsigned long processId() { return GetCurrentProcessId(); }

}  // namespace sim
