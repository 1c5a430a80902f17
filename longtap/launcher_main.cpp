// longtap.exe: the launcher's window, never shown, and its message loop. The loop must keep
// running: on 64-bit Windows the hook of a 32-bit library is run for 64-bit processes on
// this thread, so nothing here waits (the calibrator is started, not awaited).
#include <windows.h>

#include "common/debug_log.h"
#include "common/launcher.h"
#include "longtap/auto_launcher.h"

namespace {

longtap::Launcher* launcher = nullptr;

LRESULT CALLBACK formProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    if (msg >= WM_USER && launcher) {
        launcher->onMessage(msg, wParam, lParam);
        return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

// The hook posts msgLongPress from every process that takes mouse input, at whatever
// integrity level it runs, so that one message passes the filter from below. Install and
// removal come only from the elevated manager, from above, and stay filtered: no program of
// the desktop may have the hook loaded into every process. Both filter calls are looked up,
// since older systems have neither.
void acceptMessages(HWND window) {
    using FilterEx = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    using Filter = BOOL(WINAPI*)(UINT, DWORD);
    HMODULE user32 = GetModuleHandleA("user32.dll");
    auto filterEx = reinterpret_cast<FilterEx>(
        reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilterEx")));
    auto filter = reinterpret_cast<Filter>(
        reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilter")));
    constexpr DWORD allow = 1;  // MSGFLT_ALLOW and MSGFLT_ADD
    BOOL allowed = FALSE;
    if (filterEx)
        allowed = filterEx(window, msgLongPress, allow, nullptr);
    else if (filter)
        allowed = filter(msgLongPress, allow);
    logf(" message filter: %u allowed=%d, by %s \n", msgLongPress, allowed ? 1 : 0,
         filterEx ? "ChangeWindowMessageFilterEx" : filter ? "ChangeWindowMessageFilter" : "none");
}

HWND createForm(HINSTANCE instance) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = formProc;
    wc.hInstance = instance;
    wc.lpszClassName = launcherClass;
    if (!RegisterClassA(&wc)) return nullptr;
    return CreateWindowExA(0, launcherClass, launcherTitle, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                           nullptr, nullptr, instance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    if (!longtap::Launcher::alone()) return 0;
    longtap::Launcher l(commandLine);
    HWND form = createForm(instance);
    if (!form) return 1;
    acceptMessages(form);
    launcher = &l;
    l.begin();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    launcher = nullptr;
    return 0;
}
