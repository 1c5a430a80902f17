// The measures a robot asks of a form about one of its controls: a robot in another process
// can neither read the control's font nor measure text in it.
#include "ui/win32/robot_protocol.h"
#include "ui/win32/win32.h"

namespace ui {
namespace win32 {

UINT fontHeightQuery() {
    static UINT msg = RegisterWindowMessageW(robot_protocol::fontHeightMessage);
    return msg;
}

UINT textWidthQuery() {
    static UINT msg = RegisterWindowMessageW(robot_protocol::textWidthMessage);
    return msg;
}

LRESULT fontHeight(HWND control) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return 0;
    return lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
}

LRESULT textWidth(HWND control) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    int n = GetWindowTextLengthW(control);
    if (!font || n == 0) return 0;
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(control, &text[0], n + 1);
    text.resize(static_cast<std::size_t>(n));
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), n, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return r.right - r.left;
}

}  // namespace win32
}  // namespace ui
