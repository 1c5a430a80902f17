/*
 * Drives clickpad with real input and reads back its log. start launches it with the log path,
 * finds its window and centres window and cursor on it; moveTo shifts the window onto x, y and
 * repeats SetCursorPos until the point under the cursor hits that window; press sends a left down
 * and up through SendInput. recorded waits up to 8 s for enough letters, then 1.5 s more before
 * the final read. start must succeed first, as the others use its window and log path.
 */
#include "tests/e2e/click_pad.h"

#include <windows.h>

#include "tests/e2e/program_fixture.h"

namespace clickpad {

namespace {

const std::string clickpadExe = robot::windowsPath(KIT_BIN_DIR "/clickpad.exe");

void mouseButton(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

}  // namespace

bool Pad::start(const std::string& workDir, const std::string& clicks) {
    m_clicks = clicks;
    m_program = std::make_unique<robot::Program>(
        "\"" + clickpadExe + "\" \"" + clicks + "\"", workDir);
    if (!m_program->started()) return false;
    m_window = m_program->window("ClickPad", "");
    if (!m_window) return false;
    WaitForInputIdle(m_program->handle(), 5000);
    RECT r;
    GetWindowRect(m_window, &r);
    return moveTo((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

bool Pad::moveTo(int x, int y) {
    RECT r;
    GetWindowRect(m_window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(m_window, nullptr, x - w / 2, y - h / 2, w, h, SWP_NOZORDER | SWP_NOSIZE);
    const POINT middle{x, y};
    return robot::waitUntil([&] {
        SetCursorPos(x, y);
        return WindowFromPoint(middle) == m_window;
    });
}

void Pad::press(int ms) {
    mouseButton(MOUSEEVENTF_LEFTDOWN);
    Sleep(ms);
    mouseButton(MOUSEEVENTF_LEFTUP);
}

std::string Pad::record() const {
    std::string letters;
    for (const std::string& line : fileLines(m_clicks, ""))
        letters += line == "L down" ? 'l' : line == "L up" ? 'L' : line == "R down" ? 'r' : 'R';
    return letters;
}

std::string Pad::recorded(std::size_t expected) {
    robot::waitUntil([&] { return record().size() >= expected; }, 8000);
    Sleep(1500);
    return record();
}

}  // namespace clickpad
