/*
 * Declares the Windows host, with one override for each Host service: files, registry keys and the
 * thread's last error, time, sound and message boxes, processes and windows, libraries, cursors,
 * text conversion and facts about the system. Registry failures reach callers through lastError,
 * because each registry result code is stored as the thread's last error.
 */
#pragma once
// The host of the shipped programs: every service straight from Windows. Texts are ANSI
// (the system's code page), so the A calls are used throughout.
#include "platform/host.h"

namespace platform {

class Win32Host final : public Host {
public:
    File openFile(const std::string& path, const char* mode) override;
    bool fileExists(const std::string& path) override;
    bool canReadWrite(const std::string& path) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool removeFile(const std::string& path) override;
    std::string currentDirectory() override;
    bool fileTime(const std::string& path, std::time_t& modified) override;
    std::string programPath() override;
    FileReplace replaceFile(const std::string& path, const std::string& content) override;

    // With write and create the key is created when missing; create has no effect on reads, and a
    // write without create only opens an existing key.
    std::unique_ptr<RegKey> openKey(RegRoot root, const std::string& path, bool write,
                                    bool create = true) override;
    // Returns GetLastError, which every registry call sets, ERROR_SUCCESS included.
    long lastError() override;
    void clearLastError() override;

    std::uint32_t tickCount() override;
    std::time_t now() override;
    std::string ctimeText(std::time_t t) override;
    void pause(unsigned ms) override;

    void beep(unsigned hz, unsigned ms) override;
    int messageBox(const std::string& text, const std::string& caption,
                   unsigned buttons) override;

    // With RunAs::desktopUser from an elevated process the start goes through startAsDesktopUser;
    // otherwise CreateProcessW runs with this process's token. An empty folder means the current
    // one.
    bool run(const std::string& commandLine, int show, const std::string& folder,
             RunAs as) override;
    WindowRef findWindow(const std::string& className, const std::string& title) override;
    bool postMessage(WindowRef window, unsigned msg, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
    // Activates the application's last active visible popup, or else a visible window it owns, and
    // restores it first if it is minimized.
    void bringForward(WindowRef window) override;

    LibHandle loadLibrary(const std::string& name) override;
    void* procAddress(LibHandle lib, const std::string& entry) override;
    void freeLibrary(LibHandle lib) override;

    CursorRef loadCursorFile(const std::string& path) override;
    bool setSystemCursor(CursorRef cursor, unsigned id) override;
    CursorRef setCursor(CursorRef cursor) override;
    int showCursor(bool show) override;

    // Converts from the system code page through UTF-16.
    std::string ansiToUtf8(const std::string& text) override;

    std::vector<Monitor> monitors() override;
    SystemInfo systemInfo() override;
    // A member of Administrators with a limited split token counts as no administrator.
    bool isAdministrator() override;
    bool runsAsDesktopUser() override;
    // Falls back to "C:\\WINDOWS" when the system call fails or the path is too long.
    std::string windowsDirectory() override;
};

}  // namespace platform
