// minwin: the smallest window program, a yardstick for the kit's start-up times. Its one
// visible window, class "MinWin", closes with WM_CLOSE. It marks its start as the kit's
// programs do.
#include <windows.h>

#include "platform/start_trace.h"

namespace {

LRESULT CALLBACK minProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    startMark("entry");
    WNDCLASSA wc{};
    wc.lpfnWndProc = minProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "MinWin";
    RegisterClassA(&wc);
    HWND window = CreateWindowA("MinWin", "minwin", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance, nullptr);
    startMark("run");
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG msg;
    bool idle = false;
    while (true) {
        if (!idle && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            idle = true;
            startMark("idle");
        }
        if (GetMessageA(&msg, nullptr, 0, 0) <= 0)
            break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
