#include <windows.h>

#include "platform/win32_host.h"

namespace platform {

bool Win32Host::run(const std::string& commandLine, int show) {
    return WinExec(commandLine.c_str(), static_cast<UINT>(show)) > 31;
}

WindowRef Win32Host::findWindow(const std::string& className, const std::string& title) {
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
    if (!target || target == app || !IsWindowVisible(target)) {
        OwnedWindow search{app, nullptr};
        EnumWindows(findShownOwned, reinterpret_cast<LPARAM>(&search));
        target = search.found ? search.found : app;
    }
    if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
    SetForegroundWindow(target);
    BringWindowToTop(target);
    UpdateWindow(target);
}

}  // namespace platform
