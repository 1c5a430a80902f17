// hookbench DIST BIN COUNT: the cost of a global mouse hook on the real input path. A
// second process (this program with "receive") holds a window; this one sends it mouse
// input with SendInput, one message at a time, and the receiver stamps each message as its
// window procedure gets it. Three runs: no hook, a bare WH_MOUSE hook that only passes each
// call on (barehook.dll, installed here), and longtap.dll installed by the launcher from
// DIST with both delays on, as on a terminal that uses long press. Prints, in
// microseconds, "hook.<run>.<click|move>.<median|p99> value", and the messages lost.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/launcher.h"

namespace {

constexpr const char* sharedName = "KitHookBenchShared";
constexpr const char* receivedName = "KitHookBenchReceived";
constexpr const char* readyName = "KitHookBenchReady";
constexpr const char* windowClass = "KitHookBench";
constexpr int windowLeft = 100, windowTop = 100, windowSize = 300;
constexpr DWORD receiptTimeoutMs = 300;
constexpr int warmUp = 50;

// What the sender expects next, and when the receiver got it.
struct Shared {
    volatile LONG expected;  // a message number; 0 = nothing expected
    volatile LONGLONG receivedAt;
};

Shared* shared = nullptr;
HANDLE received = nullptr;

LONGLONG now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

double microseconds(LONGLONG ticks) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return 1e6 * static_cast<double>(ticks) / static_cast<double>(f.QuadPart);
}

Shared* mapShared(bool create) {
    HANDLE m = create ? CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                           sizeof(Shared), sharedName)
                      : OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, sharedName);
    return m ? static_cast<Shared*>(MapViewOfFile(m, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Shared)))
             : nullptr;
}

// The receiver's window: the first message of the expected number is stamped.
LRESULT CALLBACK receiverProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (shared && static_cast<LONG>(msg) == shared->expected) {
        shared->receivedAt = now();
        shared->expected = 0;
        SetEvent(received);
    }
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, msg, wParam, lParam);
}

int receive() {
    shared = mapShared(false);
    received = OpenEventA(EVENT_MODIFY_STATE, FALSE, receivedName);
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, readyName);
    if (!shared || !received || !ready) return 1;
    WNDCLASSA wc{};
    wc.lpfnWndProc = receiverProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = windowClass;
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(WS_EX_TOPMOST, windowClass, "hookbench", WS_POPUP | WS_VISIBLE,
                             windowLeft, windowTop, windowSize, windowSize, nullptr, nullptr,
                             wc.hInstance, nullptr);
    SetForegroundWindow(w);
    UpdateWindow(w);
    SetEvent(ready);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
    return 0;
}

struct Figures {
    std::vector<double> click, move;
    int lostClicks = 0, lostMoves = 0;
};

// Sends one input and waits for the window to get `msg`; the time in between, or < 0.
double roundTrip(DWORD flags, LONG x, LONG y, UINT msg) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.dx = x;
    in.mi.dy = y;
    ResetEvent(received);
    shared->expected = static_cast<LONG>(msg);
    const LONGLONG sent = now();
    SendInput(1, &in, sizeof in);
    if (WaitForSingleObject(received, receiptTimeoutMs) != WAIT_OBJECT_0) {
        shared->expected = 0;
        return -1;
    }
    return microseconds(shared->receivedAt - sent);
}

// Absolute coordinates of a screen point, as SendInput takes them.
LONG absolute(int v, int size) { return static_cast<LONG>((v * 65536 + size - 1) / size); }

Figures drive(int count) {
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    const int x0 = windowLeft + windowSize / 2, y0 = windowTop + windowSize / 2;
    const DWORD moveFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Figures f;
    auto keep = [](std::vector<double>& into, int& lost, double us, int i) {
        if (us < 0)
            ++lost;
        else if (i >= warmUp)
            into.push_back(us);
    };
    for (int i = 0; i < count + warmUp; ++i) {
        // Each move goes somewhere new, so that none is dropped as no move at all.
        const int dx = (i % 2) ? 20 : -20;
        keep(f.move, f.lostMoves,
             roundTrip(moveFlags, absolute(x0 + dx, cx), absolute(y0, cy), WM_MOUSEMOVE), i);
    }
    roundTrip(moveFlags, absolute(x0, cx), absolute(y0, cy), WM_MOUSEMOVE);
    for (int i = 0; i < count + warmUp; ++i) {
        keep(f.click, f.lostClicks, roundTrip(MOUSEEVENTF_LEFTDOWN, 0, 0, WM_LBUTTONDOWN), i);
        keep(f.click, f.lostClicks, roundTrip(MOUSEEVENTF_LEFTUP, 0, 0, WM_LBUTTONUP), i);
    }
    return f;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

void print(const char* run, const Figures& f) {
    std::printf("hook.%s.click.median %.1f\nhook.%s.click.p99 %.1f\n", run,
                percentile(f.click, 0.5), run, percentile(f.click, 0.99));
    std::printf("hook.%s.move.median %.1f\nhook.%s.move.p99 %.1f\n", run,
                percentile(f.move, 0.5), run, percentile(f.move, 0.99));
    std::printf("hook.%s.click.lost %d\nhook.%s.move.lost %d\n", run, f.lostClicks, run,
                f.lostMoves);
}

// A run that could not take place: every message counts as lost.
void failed(const char* run, int count) {
    std::printf("hook.%s.click.lost %d\nhook.%s.move.lost %d\n", run, 2 * count, run, count);
}

std::string self() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

PROCESS_INFORMATION start(const std::string& commandLine, const std::string& folder) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.empty() ? nullptr : folder.c_str(), &si, &pi))
        CloseHandle(pi.hThread);
    return pi;
}

void end(PROCESS_INFORMATION& pi, HWND window) {
    if (!pi.hProcess) return;
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    pi.hProcess = nullptr;
}

// One run against a fresh receiver, so that the hook library is loaded into it afresh.
void measure(const char* run, int count) {
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, readyName);
    PROCESS_INFORMATION receiver = start("\"" + self() + "\" receive", "");
    if (!receiver.hProcess || WaitForSingleObject(ready, 20000) != WAIT_OBJECT_0) {
        failed(run, count);
        end(receiver, nullptr);
        CloseHandle(ready);
        return;
    }
    print(run, drive(count));
    end(receiver, FindWindowA(windowClass, nullptr));
    CloseHandle(ready);
}

HWND waitForWindow(const char* cls, const char* title) {
    for (int i = 0; i < 200; ++i) {
        if (HWND w = FindWindowA(cls, title)) return w;
        Sleep(50);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "receive") return receive();
    if (argc < 4) {
        std::fprintf(stderr, "usage: hookbench DIST BIN COUNT\n");
        return 1;
    }
    const std::string dist = argv[1], bin = argv[2];
    const int count = std::max(1, std::atoi(argv[3]));
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    shared = mapShared(true);
    received = CreateEventA(nullptr, TRUE, FALSE, receivedName);
    if (!shared || !received) return 1;

    measure("none", count);

    HMODULE bare = LoadLibraryA((bin + "\\barehook.dll").c_str());
    auto proc = bare ? reinterpret_cast<HOOKPROC>(
                           reinterpret_cast<void*>(GetProcAddress(bare, "bareHook")))
                     : nullptr;
    HHOOK hook = proc ? SetWindowsHookExA(WH_MOUSE, proc, bare, 0) : nullptr;
    if (hook) {
        measure("bare", count);
        UnhookWindowsHookEx(hook);
    } else {
        failed("bare", count);
    }

    // The launcher installs the hook at its start when c:\longtap.ini has a delay on.
    if (FILE* f = std::fopen("c:\\longtap.ini", "w")) {
        std::fputs("5,2,40960,43008\n", f);
        std::fclose(f);
    }
    PROCESS_INFORMATION launcher = start("\"" + dist + "\\longtap.exe\"", dist);
    HWND launcherWindow = waitForWindow(launcherClass, launcherTitle);
    if (launcherWindow) {
        Sleep(500);
        measure("kit", count);
    } else {
        failed("kit", count);
    }
    end(launcher, launcherWindow);
    return 0;
}
