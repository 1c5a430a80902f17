/*
 * Starts programs and finds, messages and activates top-level windows through Win32, converting
 * ANSI texts to UTF-16 for the wide process calls. run chooses between a plain CreateProcessW and
 * the desktop-user start. bringForward picks the window to activate, first from
 * GetLastActivePopup, then from an EnumWindows search through findShownOwned.
 */
#include <windows.h>

#include <vector>

#include "platform/win32_host.h"
#include "platform/win32_user_start.h"

namespace platform {

namespace {

// The system's code page to UTF-16, with the terminating null.
std::vector<wchar_t> wide(const std::string& text) {
    int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    // When conversion fails n is 0 and the vector still holds one null, so data() points to an
    // empty wide string.
    std::vector<wchar_t> out(n > 0 ? n : 1, L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, out.data(), n);
    return out;
}

}  // namespace

bool Win32Host::run(const std::string& commandLine, int show, const std::string& folder,
                    RunAs as) {
    std::vector<wchar_t> line = wide(commandLine);
    std::vector<wchar_t> directory = wide(folder);
    // Null makes the new process inherit this process's current directory.
    const wchar_t* in = folder.empty() ? nullptr : directory.data();
    if (as == RunAs::desktopUser && runsElevated())
        return startAsDesktopUser(line.data(), in, show);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION pi{};
    // The command line is passed as a writable buffer because CreateProcessW may modify it in
    // place.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, in, &si, &pi))
        return false;
    // Both handles are closed at once: only the start's success is reported and the child is never
    // waited on.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

WindowRef Win32Host::findWindow(const std::string& className, const std::string& title) {
    // Empty texts become null, which FindWindowA treats as matching any class or any title.
    HWND window = FindWindowA(className.empty() ? nullptr : className.c_str(),
                              title.empty() ? nullptr : title.c_str());
    return reinterpret_cast<WindowRef>(window);
}

bool Win32Host::postMessage(WindowRef window, unsigned msg, std::uintptr_t wParam,
                            std::intptr_t lParam) {
    return PostMessageA(reinterpret_cast<HWND>(window), msg, wParam, lParam) != 0;
}

namespace {

struct OwnedWindow {
    HWND owner;
    HWND found;
};

BOOL CALLBACK findShownOwned(HWND window, LPARAM search) {
    auto& s = *reinterpret_cast<OwnedWindow*>(search);
    // TRUE keeps the enumeration going; FALSE stops it at the first visible window owned by the
    // application window.
    if (GetWindow(window, GW_OWNER) != s.owner || !IsWindowVisible(window)) return TRUE;
    s.found = window;
    return FALSE;
}

}  // namespace

// Activating the hidden application window itself would leave its forms where they are and
// the focus in the program that was in front.
void Win32Host::bringForward(WindowRef window) {
    HWND app = reinterpret_cast<HWND>(window);
    HWND target = GetLastActivePopup(app);
    // GetLastActivePopup gives back the window itself when it has no popup, so a search through
    // the owned windows follows, with the application window as the last resort.
    if (!target || target == app || !IsWindowVisible(target)) {
        OwnedWindow search{app, nullptr};
        EnumWindows(findShownOwned, reinterpret_cast<LPARAM>(&search));
        target = search.found ? search.found : app;
    }
    // A minimized window is restored first, so activating it also shows it.
    if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
    SetForegroundWindow(target);
    BringWindowToTop(target);
    UpdateWindow(target);
}

}  // namespace platform
