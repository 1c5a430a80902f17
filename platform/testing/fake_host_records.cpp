/*
 * Keeps every recorded call in one ordered list and builds typed views over it. Each fake call
 * appends a FakeEvent through record, which sets the kind and the display line, and the caller
 * then fills that kind's own fields (text, text2, a to d) in the event it gets back. Each view
 * scans from a mark, keeps one kind and rebuilds its call struct from those fields, so the fields
 * a call writes must match what its view reads.
 */
#include "platform/testing/fake_host.h"

namespace platform {

// --- Records

FakeEvent& FakeHost::record(FakeEventKind kind, std::string line) {
    // The returned reference lasts only until the next record, because emplace_back may move the
    // vector's storage, so callers set its fields at once.
    FakeEvent& e = m_events.emplace_back();
    e.kind = kind;
    e.line = std::move(line);
    return e;
}

template <class T, class Make>
std::vector<T> FakeHost::view(FakeEventKind kind, std::size_t since, Make make) const {
    std::vector<T> out;
    // A mark taken before a step limits the result to the events after it, and a since past the
    // end gives an empty list.
    for (std::size_t i = since; i < m_events.size(); ++i)
        if (m_events[i].kind == kind) out.push_back(make(m_events[i]));
    return out;
}

std::vector<std::string> FakeHost::events(std::size_t since) const {
    std::vector<std::string> out;
    // Gives the lines of every kind in order, unlike the typed views.
    for (std::size_t i = since; i < m_events.size(); ++i) out.push_back(m_events[i].line);
    return out;
}

std::vector<BeepCall> FakeHost::beeps(std::size_t since) const {
    return view<BeepCall>(FakeEventKind::Beep, since, [](const FakeEvent& e) {
        return BeepCall{static_cast<unsigned>(e.a), static_cast<unsigned>(e.b)};
    });
}

std::vector<BoxCall> FakeHost::boxes(std::size_t since) const {
    return view<BoxCall>(FakeEventKind::Box, since, [](const FakeEvent& e) {
        return BoxCall{e.text, e.text2, static_cast<unsigned>(e.a), static_cast<int>(e.b)};
    });
}

std::vector<unsigned> FakeHost::pauses(std::size_t since) const {
    return view<unsigned>(FakeEventKind::Pause, since,
                          [](const FakeEvent& e) { return static_cast<unsigned>(e.a); });
}

std::vector<RunCall> FakeHost::runs(std::size_t since) const {
    return view<RunCall>(FakeEventKind::Run, since, [](const FakeEvent& e) {
        // A nonzero c marks a run as the desktop user.
        return RunCall{e.text, static_cast<int>(e.a), e.text2,
                       e.c ? RunAs::desktopUser : RunAs::self};
    });
}

std::vector<PostCall> FakeHost::posts(std::size_t since) const {
    return view<PostCall>(FakeEventKind::Post, since, [](const FakeEvent& e) {
        // A post's wParam and lParam are stored in c and d and cast back to their own types here.
        return PostCall{static_cast<WindowRef>(e.a), static_cast<unsigned>(e.b),
                        static_cast<std::uintptr_t>(e.c), static_cast<std::intptr_t>(e.d)};
    });
}

std::vector<std::string> FakeHost::loads(std::size_t since) const {
    return view<std::string>(FakeEventKind::Load, since,
                             [](const FakeEvent& e) { return e.text; });
}

std::vector<std::string> FakeHost::frees(std::size_t since) const {
    return view<std::string>(FakeEventKind::Free, since,
                             [](const FakeEvent& e) { return e.text; });
}

std::vector<SystemCursorCall> FakeHost::systemCursors(std::size_t since) const {
    return view<SystemCursorCall>(FakeEventKind::SystemCursor, since, [](const FakeEvent& e) {
        return SystemCursorCall{static_cast<CursorRef>(e.a), static_cast<unsigned>(e.b)};
    });
}

}  // namespace platform
