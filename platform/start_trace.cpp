/*
 * Appends start-up marks to a trace file beside the program. The path is looked up once per
 * process, on the first mark, and each mark opens, appends to and closes the file.
 */
#include "platform/start_trace.h"

#include <chrono>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The trace file beside this program when it exists, else "".
std::string tracePath() {
#ifdef _WIN32
    wchar_t module[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, module, MAX_PATH);
    // A length of MAX_PATH means the name may have been cut off, so no marks are written.
    if (n == 0 || n == MAX_PATH)
        return "";
    std::wstring path(module, n);
    path.resize(path.find_last_of(L'\\') + 1);
    path += L"starttrace.log";
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return "";
    char narrow[MAX_PATH * 3];
    const int bytes = WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, narrow, sizeof narrow,
                                          nullptr, nullptr);
    // The path is converted to the ANSI code page for fopen. A failed conversion gives "" and
    // turns marks off.
    return bytes > 0 ? narrow : "";
#else
    return "";
#endif
}

}  // namespace

void startMark(const char* name) {
    static const std::string path = tracePath();
    if (path.empty())
        return;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    if (std::FILE* f = std::fopen(path.c_str(), "a")) {
        std::fprintf(f, "%s %lld\n", name, static_cast<long long>(us.count()));
        std::fclose(f);
    }
}
