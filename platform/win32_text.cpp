/*
 * Converts text in the system code page to UTF-8 in two passes through UTF-16, each pass first
 * measuring and then converting.
 */
#include <windows.h>

#include "platform/win32_host.h"

namespace platform {

std::string Win32Host::ansiToUtf8(const std::string& text) {
    // Zero-length input is answered here, because the conversion calls fail on it.
    if (text.empty()) return {};
    // The explicit length converts embedded zeros too and adds no terminator to either result.
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, &wide[0], n);
    const int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(m), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, &utf8[0], m, nullptr, nullptr);
    return utf8;
}

}  // namespace platform
