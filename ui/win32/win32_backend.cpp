// The Win32 backend: the application's hidden window, the message loop, timers and the
// measures the model asks for.
#include <map>

#include "platform/start_trace.h"
#include "ui/application.h"
#include "ui/exception.h"
#include "ui/timer.h"
#include "ui/win32/robot_protocol.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/win32_peers.h"

namespace ui {
namespace win32 {

namespace {

// The hidden window that holds every timer and answers the robot's queries.
HWND theAppWindow = nullptr;
// Actions posted but not yet handled, changed only through the Interlocked calls.
LONG pending = 0;
// Zero is never stored, because a mark of 0 is a query.
WPARAM lastMark = 0;
// Maps each SetTimer id on the application window to its model timer.
std::map<UINT_PTR, Timer*> timersById;

LRESULT CALLBACK appProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The registered message values are only known at run time, so they are compared here rather
    // than switched on.
    if (msg == pendingQuery()) return pendingActions();
    if (msg == markMessage()) return mark(wp);
    if (msg == WM_TIMER) {
        auto it = timersById.find(wp);
        // A WM_TIMER whose id has no entry is dropped.
        if (it != timersById.end()) safely([&] { it->second->fire(); });
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Keys typed into a form go to the model first: the form's key handler, Esc to the
// cancel button. False when the model swallowed the key.
bool keyReachesWindow(MSG& m) {
    // Only WM_CHAR below 0x80 goes to the model; every other message passes untouched.
    if (m.message != WM_CHAR || m.wParam >= 0x80) return true;
    FormPeer* form = FormPeer::of(m.hwnd);
    if (!form) return true;
    char key = static_cast<char>(m.wParam);
    char passed = 0;
    // The key came from a control when the message's window is not the form's own. If the handler
    // throws, passed stays 0 and the key is swallowed.
    safely([&] { passed = form->form().keyPress(key, m.hwnd != form->hwnd()); });
    // Writing the result back means the window receives whatever key the handler left.
    m.wParam = static_cast<unsigned char>(passed);
    return passed != 0;
}

void dispatch(MSG& m) {
    if (!keyReachesWindow(m)) return;
    TranslateMessage(&m);
    DispatchMessageW(&m);
}

class Win32Backend final : public Backend {
public:
    Win32Backend() {
        // The common control classes and the kit's own classes must exist before any control
        // window is made.
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_UPDOWN_CLASS | ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
        registerClasses();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = appProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TApplication";
        RegisterClassExW(&wc);
        // A zero-sized popup that is never shown. The constructor throws when it cannot be made.
        theAppWindow = CreateWindowExW(0, L"TApplication", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                       nullptr, wc.hInstance, nullptr);
        if (!theAppWindow) throw Exception("Cannot create the application window");
    }

    ~Win32Backend() override {
        // Timers are killed while their window still exists.
        for (const auto& t : timersById) KillTimer(theAppWindow, t.first);
        timersById.clear();
        DestroyWindow(theAppWindow);
        theAppWindow = nullptr;
    }

    void attach(Control& control) override {
        if (control.kind() == Kind::Form) {
            // Forms get a FormPeer. Every other control gets its window through its form's peer,
            // and gets none when it has no form or the form has no FormPeer.
            control.setPeer(std::make_unique<FormPeer>(static_cast<Form&>(control)));
            return;
        }
        Form* form = control.form();
        auto* formPeer = form ? dynamic_cast<FormPeer*>(form->peer()) : nullptr;
        if (formPeer) formPeer->adopt(control);
    }

    Size textSize(const Font& font, const std::string& text) override {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, fontHandle(font));
        RECT r{0, 0, 0, 0};
        std::wstring w = wide(text);
        // Empty text is measured as one space, so the height is a full line while the width is
        // reported as 0.
        DrawTextW(dc, w.empty() ? L" " : w.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return {w.empty() ? 0 : static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
    }

    Size frameSize(const Form& form) override {
        RECT r{0, 0, 0, 0};
        // Applied to an empty rectangle, AdjustWindowRectEx returns the total frame as width and
        // height.
        AdjustWindowRectEx(&r, formStyle(form), FALSE, formExStyle(form));
        return {static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
    }

    int pixelsPerInch() override {
        HDC dc = GetDC(nullptr);
        int ppi = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(nullptr, dc);
        return ppi;
    }

    void timerChanged(Timer& timer) override {
        timerGone(timer);
        if (!timer.enabled() || timer.interval() == 0) return;
        // Each start takes a fresh id, so the interval counts from now and the old id's entry is
        // already gone.
        UINT_PTR id = ++m_lastTimerId;
        SetTimer(theAppWindow, id, timer.interval(), nullptr);
        timersById[id] = &timer;
    }

    void timerGone(Timer& timer) override {
        // A timer has at most one entry, because timerChanged removes the old one before adding a
        // new one.
        for (auto it = timersById.begin(); it != timersById.end(); ++it) {
            if (it->second != &timer) continue;
            KillTimer(theAppWindow, it->first);
            timersById.erase(it);
            return;
        }
    }

    void run(Application& app) override {
        MSG m;
        // The first time nothing waits, not even a paint, the start is over.
        bool idle = false;
        while (!app.terminated()) {
            // The peek leaves the message queued and is skipped once idle has been marked, so the
            // start mark is made at most once.
            if (!idle && !PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE)) {
                idle = true;
                startMark("idle");
            }
            // WM_QUIT or an error from GetMessageW also ends the loop.
            if (GetMessageW(&m, nullptr, 0, 0) <= 0) break;
            dispatch(m);
        }
    }

    void processMessages(Application&) override {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) dispatch(m);
    }

    // Wakes the loop, which then sees that the application has ended. No WM_QUIT: it would
    // end the next message box at once.
    void quit() override { PostMessageW(theAppWindow, WM_NULL, 0, 0); }

    void titleChanged(const std::string& title) override {
        SetWindowTextW(theAppWindow, wide(title).c_str());
    }

    // The forms are owned by the application window, so they follow it to the top.
    void makeTopmost() override {
        SetWindowPos(theAppWindow, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

private:
    // Ids start at 1.
    UINT_PTR m_lastTimerId = 0;
};

}  // namespace

UINT pendingQuery() {
    // Registered once per process; the robot registers the same name and gets the same value.
    static UINT msg = RegisterWindowMessageW(robot_protocol::pendingMessage);
    return msg;
}

UINT markMessage() {
    static UINT msg = RegisterWindowMessageW(robot_protocol::markMessage);
    return msg;
}

LRESULT mark(WPARAM number) {
    if (number == 0) return static_cast<LRESULT>(lastMark);
    lastMark = number;
    return 0;
}

void postAction(HWND form, UINT msg, WPARAM id, LPARAM arg) {
    // The count rises before the post, so a robot never sees 0 while the action is queued; a
    // failed post undoes it.
    InterlockedIncrement(&pending);
    if (!PostMessageW(form, msg, id, arg)) InterlockedDecrement(&pending);
}

void actionTaken() { InterlockedDecrement(&pending); }

LONG pendingActions() { return pending; }

void showError(const char* what) {
    Application* app = Application::current();
    // Without a current application the error is dropped.
    if (app) app->showException(Exception(what));
}

HWND appWindow() { return theAppWindow; }

}  // namespace win32

std::unique_ptr<Backend> makeWin32Backend() { return std::make_unique<win32::Win32Backend>(); }

}  // namespace ui
