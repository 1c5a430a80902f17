// A form's window: its class is the form's type name; its procedure turns the controls'
// notifications into posted actions and the actions into the model's calls.
#include "ui/edits.h"
#include "ui/page_control.h"
#include "ui/statics.h"
#include "ui/win32/win32_peers.h"

namespace ui {
namespace win32 {

namespace {

// The process's forms by window. Looked up for every message a form gets: a window property
// would cost a round trip to the server each time under Wine, a map costs none.
std::map<HWND, FormPeer*>& formsByWindow() {
    // A function-local static, so the map exists before the first form is built, whatever the
    // order of static initialisation. The constructor adds each entry and the destructor removes
    // it.
    static std::map<HWND, FormPeer*> forms;
    return forms;
}

}  // namespace

// The window class is named after the form's type and is registered once per process. Later forms
// of that type find it through GetClassInfoExW and reuse it, so all of them share proc.
FormPeer::FormPeer(Form& form) : m_form(form) {
    std::wstring cls = wide(form.typeName());
    HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (!GetClassInfoExW(inst, cls.c_str(), &wc)) {
        // GetClassInfoExW may have written into wc before failing, so wc is reset before it is
        // filled for registration.
        wc = WNDCLASSEXW{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = proc;
        wc.hInstance = inst;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = cls.c_str();
        RegisterClassExW(&wc);
    }
    m_hwnd = CreateWindowExW(formExStyle(form), cls.c_str(), wide(form.caption()).c_str(),
                             formStyle(form), form.left(), form.top(), form.width(),
                             form.height(), appWindow(), nullptr, inst, nullptr);
    // The entry is added only after CreateWindowExW returns. Messages sent during creation find no
    // entry, so proc passes them to DefWindowProcW.
    formsByWindow()[m_hwnd] = this;
}

FormPeer::~FormPeer() {
    // The window is destroyed before its entry is erased, so messages sent during destruction
    // still reach this peer's handle.
    DestroyWindow(m_hwnd);
    formsByWindow().erase(m_hwnd);
}

FormPeer* FormPeer::of(HWND hwnd) {
    const auto& forms = formsByWindow();
    // Climbs from hwnd through parents for as long as the window has WS_CHILD. For example, a
    // control's window is not in the map, but GetParent gives its form's window, which is.
    // Reaching a top-level window that is not in the map ends the walk with nullptr.
    for (HWND h = hwnd; h; h = (GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD) ? GetParent(h) : nullptr) {
        auto it = forms.find(h);
        if (it != forms.end()) return it->second;
    }
    return nullptr;
}

void FormPeer::adopt(Control& control) {
    // Before the first show, a control only joins m_unborn, and createWindows gives it its peer
    // later.
    if (m_shown)
        control.setPeer(std::make_unique<ControlPeer>(control, *this));
    else
        m_unborn.push_back(&control);
}

void FormPeer::createWindows() {
    // Set before the loop, so a control adopted while the queued peers are created gets its window
    // at once instead of being appended to the vector being iterated.
    m_shown = true;
    for (Control* c : m_unborn) c->setPeer(std::make_unique<ControlPeer>(*c, *this));
    m_unborn.clear();
}

int FormPeer::enrol(Control& control) {
    // Ids start at 100 and only grow, so an id that was forgotten is never handed out again.
    int id = m_nextId++;
    m_controls[id] = &control;
    return id;
}

void FormPeer::forget(int id) { m_controls.erase(id); }

Control* FormPeer::control(int id) const {
    auto it = m_controls.find(id);
    // Null for an id never enrolled or already forgotten, so every caller checks the result.
    return it == m_controls.end() ? nullptr : it->second;
}

void FormPeer::changed(Change what) {
    switch (what) {
    case Change::Bounds:
        SetWindowPos(m_hwnd, nullptr, m_form.left(), m_form.top(), m_form.width(),
                     m_form.height(), SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case Change::Caption: SetWindowTextW(m_hwnd, wide(m_form.caption()).c_str()); break;
    case Change::Enabled: EnableWindow(m_hwnd, m_form.enabled()); break;
    case Change::Visible:
        // On the first show, the queued controls get their windows before the form's window
        // appears.
        if (m_form.visible() && !m_shown) createWindows();
        ShowWindow(m_hwnd, m_form.visible() ? SW_SHOW : SW_HIDE);
        break;
    case Change::Color: InvalidateRect(m_hwnd, nullptr, TRUE); break;
    case Change::Style: {
        // The whole style is rebuilt from the model, but the current visible and disabled bits are
        // kept, since the Visible and Enabled changes drive them.
        DWORD keep = static_cast<DWORD>(GetWindowLongPtrW(m_hwnd, GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED);
        SetWindowLongPtrW(m_hwnd, GWL_STYLE, formStyle(m_form) | keep);
        SetWindowLongPtrW(m_hwnd, GWL_EXSTYLE, formExStyle(m_form));
        // SWP_FRAMECHANGED makes the system apply the new styles to the frame, and the z-order
        // argument follows stayOnTop.
        SetWindowPos(m_hwnd, m_form.stayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, m_form.left(),
                     m_form.top(), m_form.width(), m_form.height(),
                     SWP_NOACTIVATE | SWP_FRAMECHANGED);
        break;
    }
    case Change::Focus:
        SetForegroundWindow(m_hwnd);
        SetFocus(m_hwnd);
        break;
    case Change::Repaint:
        RedrawWindow(m_hwnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        break;
    case Change::Font:
    // Nothing on the form's own window depends on these two changes.
    case Change::State: break;
    }
}

LRESULT CALLBACK FormPeer::proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The registered queries are answered before the map lookup, so they work for any window of
    // this class, whether or not the map holds it.
    if (msg == pendingQuery()) return pendingActions();
    if (msg == markMessage()) return mark(wp);
    if (msg == fontHeightQuery()) return fontHeight(reinterpret_cast<HWND>(wp));
    if (msg == textWidthQuery()) return textWidth(reinterpret_cast<HWND>(wp));
    const auto& forms = formsByWindow();
    auto it = forms.find(hwnd);
    return it != forms.end() ? it->second->handle(msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT FormPeer::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND: return command(wp, lp);
    case WM_NOTIFY: return notify(*reinterpret_cast<const NMHDR*>(lp));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return controlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp), msg, wp, lp);
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        Control* c = control(static_cast<int>(item.CtlID));
        if (!c || c->kind() != Kind::BitBtn) break;
        drawBitBtn(item, static_cast<const BitBtn&>(*c));
        return TRUE;
    }
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(m_hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, brush(m_form.color()));
        return 1;
    }
    // A click on the form's own client area is posted with id 0, which takeAction maps to the form
    // itself.
    case WM_LBUTTONUP: postAction(m_hwnd, msgClick, 0, 0); return 0;
    // Returning 0 without calling DefWindowProcW keeps the system from destroying the window, so
    // the model's closeBox decides what happens.
    case WM_CLOSE: safely([&] { m_form.closeBox(); }); return 0;
    case msgClick:
    case msgText:
    case msgArrow:
    // These actions were posted earlier and run here from the message loop, after the notification
    // that caused them has returned.
    case msgTab: takeAction(msg, wp, lp); return 0;
    }
    return DefWindowProcW(m_hwnd, msg, wp, lp);
}

LRESULT FormPeer::command(WPARAM wp, LPARAM lp) {
    int id = LOWORD(wp);
    Control* c = control(id);
    // A zero lp means the command came from a menu or accelerator rather than a control window, so
    // it is ignored.
    if (!c || !lp) return 0;
    switch (HIWORD(wp)) {
    case BN_CLICKED:  // also STN_CLICKED
        postAction(m_hwnd, msgClick, static_cast<WPARAM>(id), 0);
        break;
    case EN_CHANGE: {
        // The peer, not the control: an edit reports its first text while it is created,
        // before its control has a peer.
        auto* peer = static_cast<ControlPeer*>(c->peer());
        // Text the model writes itself is not echoed back. An edit with no peer yet is still being
        // created.
        if (c->kind() == Kind::Edit && peer && !peer->writing()) {
            postAction(m_hwnd, msgText, static_cast<WPARAM>(id), 0);
        }
        break;
    }
    }
    return 0;
}

LRESULT FormPeer::notify(const NMHDR& header) {
    int id = static_cast<int>(header.idFrom);
    if (!control(id)) return 0;
    if (header.code == UDN_DELTAPOS) {
        // The model owns the position: the control must not move by itself.
        const auto& ud = reinterpret_cast<const NMUPDOWN&>(header);
        // Only the sign of iDelta matters. For example, iDelta 1 posts arrowUp and iDelta -1 posts
        // arrowDown. Returning TRUE cancels the control's own move.
        postAction(m_hwnd, msgArrow, static_cast<WPARAM>(id), ud.iDelta > 0 ? arrowUp : arrowDown);
        return TRUE;
    }
    if (header.code == TCN_SELCHANGE) {
        int sel = static_cast<int>(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0));
        TCITEMW item{};
        item.mask = TCIF_PARAM;
        // TCM_GETCURSEL gives -1 when no tab is selected. The tab item's lParam is what takeAction
        // uses as the page index.
        if (sel >= 0 && SendMessageW(header.hwndFrom, TCM_GETITEMW, static_cast<WPARAM>(sel),
                                     reinterpret_cast<LPARAM>(&item))) {
            postAction(m_hwnd, msgTab, static_cast<WPARAM>(id), item.lParam);
        }
    }
    return 0;
}

LRESULT FormPeer::controlColor(HDC dc, HWND child, UINT msg, WPARAM wp, LPARAM lp) {
    Control* c = control(GetDlgCtrlID(child));
    // Edits keep the system colours. Other controls get the model's font colour and background,
    // and the returned brush paints the rest of the control.
    if (!c || c->kind() == Kind::Edit) return DefWindowProcW(m_hwnd, msg, wp, lp);
    SetTextColor(dc, colorRef(c->font().color));
    SetBkColor(dc, colorRef(c->color()));
    return reinterpret_cast<LRESULT>(brush(c->color()));
}

void FormPeer::takeAction(UINT msg, WPARAM id, LPARAM arg) {
    actionTaken();
    // An action posted for a control that was forgotten in the meantime finds nothing and is
    // dropped.
    Control* c = id == 0 ? &m_form : control(static_cast<int>(id));
    if (!c) return;
    safely([&] {
        switch (msg) {
        case msgClick: c->click(); break;
        case msgText:
            static_cast<Edit*>(c)->type(windowText(static_cast<ControlPeer*>(c->peer())->hwnd()));
            break;
        case msgArrow: static_cast<UpDown*>(c)->press(static_cast<int>(arg)); break;
        case msgTab: {
            auto* pages = static_cast<PageControl*>(c);
            // An index outside the model's pages is ignored. For example, lParam 3 with three
            // pages selects nothing.
            if (arg >= 0 && static_cast<std::size_t>(arg) < pages->pages().size()) {
                pages->selectTab(pages->pages()[static_cast<std::size_t>(arg)]);
            }
            break;
        }
        }
    });
}

}  // namespace win32
}  // namespace ui
