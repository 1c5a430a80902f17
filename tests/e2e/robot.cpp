/*
 * Drives another program's windows from the test process. It starts processes and finds top-level
 * windows and named controls by polling EnumWindows and EnumChildWindows against a deadline. It
 * sends clicks, characters and text, reads control state and saves the screen as a BMP. Each
 * action except closeWindow ends in settle, which posts a numbered mark to the control's root
 * window and polls until that window reports the mark back and answers the pending query with 0.
 * waitUntil is the single polling loop under window search, settle, dismissBox and painted, and
 * wide and narrow carry strings across the Win32 calls as UTF-8.
 */
#include "tests/e2e/robot.h"

#include <fstream>
#include <vector>

#include "ui/win32/robot_protocol.h"

namespace robot {

namespace {

// This bounds each synchronous send. With SMTO_ABORTIFHUNG a hung target also ends the wait early,
// and sendTimed then yields 0, because result keeps its initial value.
constexpr UINT sendTimeoutMs = 5000;

std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], n);
    return w;
}

std::string narrow(const wchar_t* w) {
    // With length -1 the count includes the terminator, so an n of 1 is an empty string and 0 is a
    // failed conversion; both give an empty result.
    int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, &s[0], n, nullptr, nullptr);
    s.pop_back();
    return s;
}

LRESULT sendTimed(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, sendTimeoutMs, &result);
    return static_cast<LRESULT>(result);
}

std::string className(HWND hwnd) {
    wchar_t buf[256];
    int n = GetClassNameW(hwnd, buf, 256);
    return n > 0 ? narrow(buf) : std::string();
}

struct Search {
    std::string cls, title;
    DWORD pid;
    HWND found;
};

BOOL CALLBACK matchTopLevel(HWND hwnd, LPARAM lp) {
    auto& s = *reinterpret_cast<Search*>(lp);
    // Returning TRUE keeps EnumWindows going and FALSE stops it, so the first visible window in
    // enumeration order that passes every non-empty filter wins.
    if (!IsWindowVisible(hwnd)) return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (s.pid && pid != s.pid) return TRUE;
    if (!s.cls.empty() && className(hwnd) != s.cls) return TRUE;
    wchar_t title[512];
    GetWindowTextW(hwnd, title, 512);
    if (!s.title.empty() && narrow(title) != s.title) return TRUE;
    s.found = hwnd;
    return FALSE;
}

struct NameSearch {
    std::string name;
    HWND found;
};

BOOL CALLBACK matchName(HWND hwnd, LPARAM lp) {
    auto& s = *reinterpret_cast<NameSearch*>(lp);
    // EnumChildWindows visits descendants at every depth, so a control inside a group or panel is
    // found too, and the first one with the name ends the walk.
    if (controlName(hwnd) != s.name) return TRUE;
    s.found = hwnd;
    return FALSE;
}

HWND formOf(HWND hwnd) { return GetAncestor(hwnd, GA_ROOT); }

void mouseClick(HWND hwnd, int x, int y) {
    LPARAM at = MAKELPARAM(x, y);
    sendTimed(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    sendTimed(hwnd, WM_LBUTTONUP, 0, at);
}

}  // namespace

std::string windowsPath(const std::string& unixPath) {
    std::string p = "Z:" + unixPath;
    for (char& c : p) {
        if (c == '/') c = '\\';
    }
    return p;
}

bool waitUntil(const std::function<bool()>& ready, int timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (ready()) return true;
        // Past the deadline ready() is asked once more, so a condition that turns true during the
        // last sleep still counts; a timeout of 0 gives two checks and no sleep.
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) return ready();
        Sleep(10);
    }
}

Program::Program(const std::string& commandLine, const std::string& workDir) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessA may write into its command line, so it gets a writable, terminated copy
    // instead of the string's own buffer.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       workDir.empty() ? nullptr : workDir.c_str(), &si, &pi)) {
        CloseHandle(pi.hThread);
        m_process = pi.hProcess;
        m_id = pi.dwProcessId;
    } else {
        m_startError = GetLastError();
    }
}

Program::~Program() {
    if (!m_process) return;
    // A zero wait tells whether the process still runs; only then is it terminated with exit code
    // 1 and given up to 5 s to end before the handle is closed.
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process, 1);
        WaitForSingleObject(m_process, 5000);
    }
    CloseHandle(m_process);
}

bool Program::waitExit(int timeoutMs) {
    return m_process && WaitForSingleObject(m_process, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}

DWORD Program::exitCode() const {
    DWORD code = STILL_ACTIVE;
    if (m_process) GetExitCodeProcess(m_process, &code);
    return code;
}

HWND Program::window(const std::string& className, const std::string& title, int timeoutMs) const {
    return findWindow(className, title, timeoutMs, m_id);
}

HWND findWindow(const std::string& className, const std::string& title, int timeoutMs,
                DWORD processId) {
    Search s{className, title, processId, nullptr};
    waitUntil(
        [&] {
            EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&s));
            return s.found != nullptr;
        },
        timeoutMs);
    return s.found;
}

HWND findControl(HWND window, const std::string& name, int timeoutMs) {
    NameSearch s{name, nullptr};
    waitUntil(
        [&] {
            EnumChildWindows(window, matchName, reinterpret_cast<LPARAM>(&s));
            return s.found != nullptr;
        },
        timeoutMs);
    return s.found;
}

std::string controlName(HWND control) {
    // The property holds a global atom whose name is the control's name; a missing property reads
    // as atom 0 and gives an empty name.
    auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(control, ui::robot_protocol::controlNameProp)));
    if (!atom) return {};
    wchar_t buf[256];
    UINT n = GlobalGetAtomNameW(atom, buf, 256);
    return n ? narrow(buf) : std::string();
}

bool settle(HWND window, int timeoutMs) {
    // A registered message number is the same in every process for the same string, so the program
    // under test sees these ids; the statics register them once.
    static const UINT pendingQuery = RegisterWindowMessageW(ui::robot_protocol::pendingMessage);
    static const UINT markMessage = RegisterWindowMessageW(ui::robot_protocol::markMessage);
    static WPARAM lastMark = 0;
    HWND form = formOf(window);
    WPARAM mark = ++lastMark;
    // Because it is posted, the mark is queued behind everything posted to the form before it. The
    // poll below succeeds once the form answers a mark query with this call's mark and the pending
    // query with 0. The fresh mark per call keeps an older call's reply from ending this wait.
    PostMessageW(form, markMessage, mark, 0);
    return waitUntil(
        [&] {
            if (!IsWindow(form)) return true;
            return static_cast<WPARAM>(sendTimed(form, markMessage, 0, 0)) == mark &&
                   sendTimed(form, pendingQuery, 0, 0) == 0;
        },
        timeoutMs);
}

void click(HWND control) {
    sendTimed(control, BM_CLICK, 0, 0);
    settle(control);
}

void clickAt(HWND window, int x, int y) {
    mouseClick(window, x, y);
    settle(window);
}

void pressArrow(HWND upDown, int arrow) {
    RECT r;
    GetClientRect(upDown, &r);
    // The click lands at mid-width, a quarter of the height from the top for arrow 0 and from the
    // bottom for any other value: for a height of 20, y is 5 or 15.
    int x = (r.right - r.left) / 2;
    int h = r.bottom - r.top;
    mouseClick(upDown, x, arrow == 0 ? h / 4 : h - h / 4);
    settle(upDown);
}

void typeChar(HWND window, char ch) {
    // The cast keeps bytes above 127 from becoming a sign-extended wParam; an lParam of 1 is a
    // repeat count of one.
    PostMessageW(window, WM_CHAR, static_cast<unsigned char>(ch), 1);
    settle(window);
}

void type(HWND edit, const std::string& text) {
    std::wstring w = wide(text);
    sendTimed(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w.c_str()));
    settle(edit);
}

void closeWindow(HWND window) {
    PostMessageW(window, WM_CLOSE, 0, 0);
}

bool checked(HWND control) { return sendTimed(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

int upDownPosition(HWND upDown) {
    return static_cast<int>(sendTimed(upDown, WM_USER + 114, 0, 0));  // UDM_GETPOS32
}

std::string text(HWND window) {
    auto n = sendTimed(window, WM_GETTEXTLENGTH, 0, 0);
    std::vector<wchar_t> buf(static_cast<std::size_t>(n) + 1, L'\0');
    sendTimed(window, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
    return narrow(buf.data());
}

bool enabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

bool visible(HWND window) { return IsWindowVisible(window) != FALSE; }

std::string dismissBox(const std::string& caption, int timeoutMs, DWORD processId) {
    HWND box = findWindow("#32770", caption, timeoutMs, processId);
    if (!box) return {};
    std::string message = text(GetDlgItem(box, 0xFFFF));
    HWND button = FindWindowExW(box, nullptr, L"Button", nullptr);
    if (button) {
        // Posting keeps the box's modal loop from blocking this thread. A box without a Button
        // child is closed through an IDOK command instead.
        PostMessageW(button, BM_CLICK, 0, 0);
    } else {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    waitUntil([&] { return !IsWindow(box); });
    return message;
}

// The primary monitor as a 24-bit BMP.
bool painted(HWND window, int timeoutMs) {
    // WM_NULL does nothing, but the send succeeds only once the window's thread pumps messages, so
    // it tests that the thread answers.
    const auto answers = [window] {
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, sendTimeoutMs,
                                   &result) != 0;
    };
    if (!waitUntil([&] { return IsWindowVisible(window) && answers(); }, timeoutMs))
        return false;
    // Sent to the window's own thread: it has painted when the call returns.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return answers();
}

void screenshot(const std::string& name) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = w;
    // A positive height asks GetDIBits for bottom-up rows, the order a BMP file stores them in.
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // Each BMP row is padded to a multiple of 4 bytes: a width of 1025 gives 3075 bytes, rounded
    // up to 3076.
    const int stride = (w * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * h);
    GetDIBits(mem, bmp, 0, h, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    CreateDirectoryA(windowsPath(KIT_SHOT_DIR).c_str(), nullptr);
    std::ofstream out(windowsPath(KIT_SHOT_DIR "/" ) + name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
}

}  // namespace robot
