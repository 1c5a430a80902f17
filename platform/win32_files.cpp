#include <windows.h>

#include <io.h>
#include <sys/stat.h>

#include "platform/win32_host.h"

namespace platform {

File Win32Host::openFile(const std::string& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode));
}

bool Win32Host::fileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// _access grants a folder read and write as well, but a folder is no settings file.
bool Win32Host::canReadWrite(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           _access(path.c_str(), 6) == 0;
}

bool Win32Host::renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Win32Host::removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

// Whatever its length: callers such as dirlines apply their own limits. The wide call
// because the ANSI one stops at MAX_PATH.
std::string Win32Host::currentDirectory() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return {};
    std::wstring wide(needed, L'\0');
    const DWORD n = GetCurrentDirectoryW(needed, wide.data());
    if (n == 0 || n >= needed) return {};
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(n), nullptr,
                                          0, nullptr, nullptr);
    std::string path(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(n), path.data(), bytes, nullptr,
                        nullptr);
    return path;
}

bool Win32Host::fileTime(const std::string& path, std::time_t& modified) {
    struct _stat info;
    if (_stat(path.c_str(), &info) != 0) return false;
    modified = info.st_mtime;
    return true;
}

std::string Win32Host::programPath() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::string(path, n) : std::string();
}

namespace {

// The folder that holds path, as a full path ("longtap.ini" -> the current folder).
std::string folderOf(const std::string& path) {
    char full[MAX_PATH];
    char* name = nullptr;
    const DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, full, &name);
    if (n == 0 || n >= MAX_PATH || !name) return {};
    return std::string(full, static_cast<std::size_t>(name - full));
}

// Windows refuses to rename over a read-only file, Wine does not: asked here, a read-only
// file keeps its text on both.
bool isReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

FileReplace Win32Host::replaceFile(const std::string& path, const std::string& content) {
    const std::string folder = folderOf(path);
    char temp[MAX_PATH];
    if (folder.empty() || GetTempFileNameA(folder.c_str(), "tk", 0, temp) == 0)
        return FileReplace::notCreated;
    HANDLE f = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        DeleteFileA(temp);
        return FileReplace::notCreated;
    }
    DWORD written = 0;
    FileReplace result = FileReplace::done;
    if (!WriteFile(f, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        written != content.size())
        result = FileReplace::notWritten;
    else if (!FlushFileBuffers(f))
        result = FileReplace::notFlushed;
    CloseHandle(f);
    if (result == FileReplace::done &&
        (isReadOnly(path) ||
         !MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)))
        result = FileReplace::notRenamed;
    if (result != FileReplace::done)
        DeleteFileA(temp);
    return result;
}

}  // namespace platform
