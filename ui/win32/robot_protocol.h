#pragma once
// What the Win32 backend offers a test robot in another process: the window property that
// names each control, the registered messages that tell when posted actions are done, and
// the measures of a control's font and text, which only its own process can take.

namespace ui::robot_protocol {

// A control's name, as an atom in this window property.
constexpr const wchar_t* controlNameProp = L"ControlName";
// Sent to a form: the number of user actions posted to it and not yet handled.
constexpr const wchar_t* pendingMessage = L"KitUiPending";
// Posted to a form with a number behind earlier actions; sent with 0, it answers the last
// number the form handled.
constexpr const wchar_t* markMessage = L"KitUiMark";
// Sent to a form with one of its controls' windows as wParam: the character height of the
// font the control draws with, in pixels (0 without a font).
constexpr const wchar_t* fontHeightMessage = L"KitUiFontHeight";
// The same: the width, in pixels, of the control's text in that font (its longest line).
constexpr const wchar_t* textWidthMessage = L"KitUiTextWidth";

}  // namespace ui::robot_protocol
