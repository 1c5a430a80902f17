#include <windows.h>

#include "platform/default_host.h"
#include "platform/win32_host.h"

namespace platform {

namespace {

// Set before any program code runs, in the one file every program of the kit links: the
// current folder, and any folder on the path, is no longer searched for libraries. The kit
// loads its own by full path; the system's come from System32. Systems without
// SetDefaultDllDirectories still lose the current folder.
bool keepLibrarySearchToSystem() {
    constexpr DWORD applicationDir = 0x200;  // LOAD_LIBRARY_SEARCH_APPLICATION_DIR
    constexpr DWORD system32 = 0x800;        // LOAD_LIBRARY_SEARCH_SYSTEM32
    SetDllDirectoryW(L"");
    using SetDefault = BOOL(WINAPI*)(DWORD);
    auto setDefault = reinterpret_cast<SetDefault>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    return setDefault && setDefault(applicationDir | system32);
}

const bool librarySearchKept = keepLibrarySearchToSystem();

}  // namespace

Host& defaultHost() {
    static Win32Host win32;
    return win32;
}

}  // namespace platform
