// A control's window: a standard Win32 control (or one of our image and panel classes)
// that shows what the model holds. Check marks, texts, positions and the active page are
// only ever set from the model.
#include "ui/edits.h"
#include "ui/page_control.h"
#include "ui/statics.h"
#include "ui/win32/robot_protocol.h"
#include "ui/win32/win32_peers.h"

namespace ui {
namespace win32 {

namespace {

const wchar_t* const nameProp = robot_protocol::controlNameProp;

struct WindowKind {
    const wchar_t* cls;
    DWORD style;
    DWORD exStyle;
};

// Panels, tab sheets, group boxes and forms fall through to the kit's panel class.
WindowKind windowKind(const Control& c) {
    switch (c.kind()) {
    case Kind::Button: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case Kind::BitBtn: return {L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0};
    case Kind::CheckBox: return {L"BUTTON", BS_CHECKBOX | WS_TABSTOP, 0};
    case Kind::RadioButton: return {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, 0};
    case Kind::Edit: return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Kind::UpDown: return {UPDOWN_CLASSW, UDS_ARROWKEYS, 0};
    case Kind::Label: return {L"STATIC", SS_NOTIFY, 0};
    case Kind::Image: return {imageClass, 0, 0};
    case Kind::PageControl: return {WC_TABCONTROLW, WS_TABSTOP, 0};
    case Kind::Panel:
    case Kind::TabSheet:
    case Kind::GroupBox:
    case Kind::Form: break;
    }
    return {panelClass, 0, 0};
}

DWORD labelStyle(const Label& label) {
    // Alignment defaults to left without word wrap; SS_CENTERIMAGE centres the text vertically
    // when middle is set.
    DWORD align = label.alignment() == Align::Center  ? SS_CENTER
                  : label.alignment() == Align::Right ? SS_RIGHT
                                                      : SS_LEFTNOWORDWRAP;
    return align | (label.middle() ? SS_CENTERIMAGE : 0);
}

// The control's place in its form's client area.
POINT origin(const Control& c) {
    // Every control window is a direct child of the form's window, so container offsets are
    // summed. A control at 5,5 in a panel at 10,20 lands at 15,25.
    POINT p{c.left(), c.top()};
    for (const Control* up = c.parent(); up && up->kind() != Kind::Form; up = up->parent()) {
        p.x += up->left();
        p.y += up->top();
    }
    return p;
}

// Enabled with every container below the form; the form's own state is its window's.
bool enabledWithin(const Control& c) {
    // Any disabled container between the control and the form disables the control's window.
    for (const Control* up = &c; up && up->kind() != Kind::Form; up = up->parent()) {
        if (!up->enabled()) return false;
    }
    return true;
}

}  // namespace

ControlPeer::ControlPeer(Control& control, FormPeer& form) : m_control(control), m_form(form) {
    // The id is enrolled before the window exists, because it becomes the window's control id and
    // the wParam of posted actions.
    m_id = form.enrol(control);
    create();
}

ControlPeer::~ControlPeer() {
    // The id is released first so no further action is routed to this control, then the name
    // property and its atom, then the window.
    m_form.forget(m_id);
    RemovePropW(m_hwnd, nameProp);
    if (m_nameAtom) GlobalDeleteAtom(m_nameAtom);
    DestroyWindow(m_hwnd);
}

// Under Wine each call that changes a window is a round trip to the server, and a window
// has many controls: what the fresh window can be given at its creation (style, text,
// visibility, the disabled state) goes into CreateWindowExW, and only what cannot is synced
// after it.
void ControlPeer::create() {
    WindowKind k = windowKind(m_control);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | k.style;
    std::wstring text;
    switch (m_control.kind()) {
    case Kind::Label:
        style |= labelStyle(static_cast<Label&>(m_control));
        text = wide(m_control.caption());
        break;
    case Kind::Edit: {
        auto& edit = static_cast<Edit&>(m_control);
        if (edit.readOnly()) style |= ES_READONLY;
        text = wide(edit.text());
        break;
    }
    case Kind::UpDown:
    case Kind::PageControl: break;
    default: text = wide(m_control.caption()); break;
    }
    // showingOnForm folds in the containers' visibility, which a direct child of the form cannot
    // take from its parent window.
    if (m_control.showingOnForm()) style |= WS_VISIBLE;
    if (!enabledWithin(m_control)) style |= WS_DISABLED;
    POINT at = origin(m_control);
    // What the window reports while it is made reaches no peer: its control has none yet.
    m_hwnd = CreateWindowExW(k.exStyle, k.cls, text.empty() ? nullptr : text.c_str(), style,
                             at.x, at.y, m_control.width(), m_control.height(), m_form.hwnd(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_id)),
                             GetModuleHandleW(nullptr), nullptr);
    // A global atom makes the name readable through GetPropW from another process.
    m_nameAtom = GlobalAddAtomW(wide(m_control.name()).c_str());
    SetPropW(m_hwnd, nameProp, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(m_nameAtom)));
    // Later controls lie above earlier ones, so a container's children show over it.
    SetWindowPos(m_hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // FALSE skips a redraw, because the fresh window has not been painted.
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle(m_control.font())), FALSE);
    switch (m_control.kind()) {
    case Kind::TabSheet:
        // A sheet's caption is its tab's label, so the page control rebuilds its tabs; a page
        // control without a window is skipped.
        if (auto* pages = static_cast<ControlPeer*>(m_control.parent()->peer())) pages->syncTabs();
        break;
    case Kind::CheckBox:
    // The check state cannot be given to CreateWindowExW and is set here.
    case Kind::RadioButton: syncState(); break;
    case Kind::UpDown: syncStyle(); break;  // the range and the position
    case Kind::PageControl:
        syncStyle();
        syncTabs();
        break;
    default: break;
    }
}

void ControlPeer::changed(Change what) {
    switch (what) {
    // Box, enabled and visible state depend on the containers, yet each window sits directly under
    // the form, so these changes walk the whole subtree.
    case Change::Bounds: forTree(&ControlPeer::syncBounds); break;
    case Change::Caption: syncCaption(); break;
    case Change::Enabled: forTree(&ControlPeer::syncEnabled); break;
    case Change::Visible: forTree(&ControlPeer::syncVisible); break;
    case Change::Font: syncFont(); break;
    case Change::Color: InvalidateRect(m_hwnd, nullptr, TRUE); break;
    case Change::State: syncState(); break;
    case Change::Style: syncStyle(); break;
    case Change::Focus: SetFocus(m_hwnd); break;
    case Change::Repaint: RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN); break;
    }
}

void ControlPeer::forTree(void (ControlPeer::*sync)()) {
    (this->*sync)();
    // A child without a peer is skipped along with its whole subtree.
    for (Control* child : m_control.children()) {
        if (auto* p = static_cast<ControlPeer*>(child->peer())) p->forTree(sync);
    }
}

void ControlPeer::syncBounds() {
    POINT at = origin(m_control);
    SetWindowPos(m_hwnd, nullptr, at.x, at.y, m_control.width(), m_control.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// SW_SHOWNA shows the window without activating it.
void ControlPeer::syncVisible() { ShowWindow(m_hwnd, m_control.showingOnForm() ? SW_SHOWNA : SW_HIDE); }

void ControlPeer::syncEnabled() { EnableWindow(m_hwnd, enabledWithin(m_control)); }

void ControlPeer::syncCaption() {
    // An edit's text goes through syncState; up-downs and page controls show no caption.
    switch (m_control.kind()) {
    case Kind::Edit:
    case Kind::UpDown:
    case Kind::PageControl: return;
    case Kind::TabSheet:
        if (auto* pages = static_cast<ControlPeer*>(m_control.parent()->peer())) pages->syncTabs();
        break;
    default: break;
    }
    SetWindowTextW(m_hwnd, wide(m_control.caption()).c_str());
    InvalidateRect(m_hwnd, nullptr, TRUE);  // the kit's own classes draw the caption
}

void ControlPeer::syncFont() {
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle(m_control.font())), TRUE);
}

void ControlPeer::syncState() {
    switch (m_control.kind()) {
    case Kind::CheckBox:
        SendMessageW(m_hwnd, BM_SETCHECK, static_cast<CheckBox&>(m_control).checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case Kind::RadioButton:
        SendMessageW(m_hwnd, BM_SETCHECK, static_cast<RadioButton&>(m_control).checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case Kind::Edit: {
        const std::string& text = static_cast<Edit&>(m_control).text();
        // Comparing first skips a write, and the change notification an edit sends on
        // SetWindowText, when the window already shows the model's text.
        if (windowText(m_hwnd) == text) break;
        m_writing = true;
        SetWindowTextW(m_hwnd, wide(text).c_str());
        m_writing = false;
        break;
    }
    case Kind::UpDown:
        SendMessageW(m_hwnd, UDM_SETPOS32, 0, static_cast<UpDown&>(m_control).position());
        break;
    case Kind::PageControl: syncTabs(); break;
    default: InvalidateRect(m_hwnd, nullptr, TRUE); break;
    }
}

void ControlPeer::syncStyle() {
    switch (m_control.kind()) {
    case Kind::Label: {
        // The old alignment bits and the vertical centring are cleared before the current ones are
        // applied.
        LONG_PTR style = GetWindowLongPtrW(m_hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK | SS_CENTERIMAGE);
        SetWindowLongPtrW(m_hwnd, GWL_STYLE, style | labelStyle(static_cast<Label&>(m_control)));
        InvalidateRect(m_hwnd, nullptr, TRUE);
        break;
    }
    case Kind::Edit:
        SendMessageW(m_hwnd, EM_SETREADONLY, static_cast<Edit&>(m_control).readOnly(), 0);
        break;
    case Kind::UpDown: {
        auto& ud = static_cast<UpDown&>(m_control);
        SendMessageW(m_hwnd, UDM_SETRANGE32, static_cast<WPARAM>(ud.min()), ud.max());
        // The position is sent again after the range so the window matches the model.
        SendMessageW(m_hwnd, UDM_SETPOS32, 0, ud.position());
        break;
    }
    case Kind::PageControl: {
        auto& pages = static_cast<PageControl&>(m_control);
        LONG_PTR style = GetWindowLongPtrW(m_hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(TCS_FIXEDWIDTH);
        // A fixed tab width applies only when tabWidth is above 0.
        if (pages.tabWidth() > 0) style |= TCS_FIXEDWIDTH;
        SetWindowLongPtrW(m_hwnd, GWL_STYLE, style);
        SendMessageW(m_hwnd, TCM_SETITEMSIZE, 0, MAKELPARAM(pages.tabWidth(), pages.tabHeight()));
        InvalidateRect(m_hwnd, nullptr, TRUE);
        break;
    }
    default: InvalidateRect(m_hwnd, nullptr, TRUE); break;
    }
}

void ControlPeer::syncTabs() {
    auto& pages = static_cast<PageControl&>(m_control);
    // The tabs are rebuilt from scratch, and hidden tabs get no item, so an item's index can
    // differ from its page index; lParam keeps the page index. With pages A, B (hidden) and C,
    // where C is active, the items are A and C with lParams 0 and 2 and selection 1.
    SendMessageW(m_hwnd, TCM_DELETEALLITEMS, 0, 0);
    int at = 0, selected = -1;
    for (TabSheet* sheet : pages.visibleTabs()) {
        std::wstring text = wide(sheet->caption());
        TCITEMW item{};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = &text[0];
        item.lParam = sheet->pageIndex();
        SendMessageW(m_hwnd, TCM_INSERTITEMW, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
        if (sheet == pages.activePage()) selected = at;
        ++at;
    }
    // The selection stays at -1, meaning no selected tab, when the active page is null or its tab
    // is hidden.
    SendMessageW(m_hwnd, TCM_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

}  // namespace win32
}  // namespace ui
