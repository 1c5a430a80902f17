// barehook.dll: the yardstick of scripts/bench.sh's hook figures, a WH_MOUSE hook that only
// passes each call on.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK bareHook(int code, WPARAM wParam,
                                                           LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
