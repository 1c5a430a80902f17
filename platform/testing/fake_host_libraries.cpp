/*
 * Fakes the host's library and cursor calls against lists the test fills in. loadLibrary matches
 * the requested name, ignoring case, against each added library's full path, counts the load in
 * that library's open count and records it. procAddress and freeLibrary turn a handle back into
 * its library by index and record every call, even for handles that match nothing. A cursor file
 * loads only when fileExists finds it, and its handle comes from how many have loaded so far.
 * setCursor and showCursor keep the current cursor and the display count that the test reads back.
 */
#include "platform/testing/fake_host.h"

#include <cctype>

namespace platform {

namespace {

// Left as the last error when no added library matches the requested name.
constexpr long modNotFound = 126;
constexpr LibHandle firstLibrary = 0x10000000;
constexpr CursorRef firstCursor = 0x20000;

// Lengths must match first, then bytes are compared through tolower on unsigned char, so
// "c:\touch\a.dll" equals "C:\TOUCH\A.DLL".
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// --- Libraries: handle = firstLibrary + 0x10000 * index, the same for every load, as a
// loaded module's handle is.

void FakeHost::addLibrary(const std::string& name, std::map<std::string, void*> entries) {
    m_libraries.push_back(Library{name, std::move(entries)});
}

int FakeHost::openLibraries() const {
    int open = 0;
    for (const Library& lib : m_libraries) open += lib.open;
    return open;
}

FakeHost::Library* FakeHost::library(LibHandle lib) {
    // A handle below the base or off the 0x10000 step gives no library, e.g. firstLibrary + 0x8000
    // gives nullptr, while firstLibrary + 0x20000 gives index 2.
    if (lib < firstLibrary || (lib - firstLibrary) % 0x10000) return nullptr;
    std::size_t index = (lib - firstLibrary) / 0x10000;
    return index < m_libraries.size() ? &m_libraries[index] : nullptr;
}

// A library added by its bare name lies beside the program; the fake searches no folder,
// so only its full path loads it.
std::string FakeHost::libraryPath(const Library& lib) const {
    // A name holding a backslash is taken as the full path unchanged.
    if (lib.name.find('\\') != std::string::npos) return lib.name;
    // Otherwise the name joins the program's folder, keeping its trailing backslash:
    // "C:\TOUCH\program.exe" and "x.dll" give "C:\TOUCH\x.dll". If the program path has no
    // backslash, npos plus one wraps to 0 and the bare name stays.
    return m_programPath.substr(0, m_programPath.rfind('\\') + 1) + lib.name;
}

LibHandle FakeHost::loadLibrary(const std::string& name) {
    LibHandle handle = 0;
    // The loop stops at the first match, so when two libraries share a path the earlier one wins
    // and only its open count rises.
    for (std::size_t i = 0; i < m_libraries.size() && !handle; ++i)
        if (sameName(libraryPath(m_libraries[i]), name)) {
            handle = firstLibrary + 0x10000 * i;
            ++m_libraries[i].open;
        }
    // A successful load clears any earlier error.
    m_lastError = handle ? 0 : modNotFound;
    // The event text keeps the name exactly as asked, even for a failed load, and this is what
    // loads() returns.
    record(FakeEventKind::Load, "load " + name + " -> " + hex(handle)).text = name;
    return handle;
}

void* FakeHost::procAddress(LibHandle lib, const std::string& entry) {
    Library* found = library(lib);
    void* address = nullptr;
    if (found) {
        auto it = found->entries.find(entry);
        if (it != found->entries.end()) address = it->second;
    }
    // An unknown handle appears in hex in the line; the event text holds the entry name.
    record(FakeEventKind::Proc, "proc " + (found ? found->name : hex(lib)) + " " + entry +
                                    (address ? " -> found" : " -> missing"))
        .text = entry;
    return address;
}

void FakeHost::freeLibrary(LibHandle lib) {
    Library* found = library(lib);
    std::string name = found ? found->name : hex(lib);
    // The open count never drops below zero, so freeing an unknown or already freed handle only
    // records the call.
    if (found && found->open > 0) --found->open;
    record(FakeEventKind::Free, "free " + name).text = name;
}

// --- Cursors

std::string FakeHost::cursorFile(CursorRef cursor) const {
    auto it = m_cursorFiles.find(cursor);
    return it == m_cursorFiles.end() ? std::string() : it->second;
}

CursorRef FakeHost::loadCursorFile(const std::string& path) {
    CursorRef cursor = 0;
    if (fileExists(path)) {
        // Handles step by 0x10 from firstCursor in load order, e.g. the third file loaded gets
        // 0x20020. Loading the same path again gives a new handle, and a missing file gives 0,
        // which is still recorded.
        cursor = firstCursor + 0x10 * m_cursorFiles.size();
        m_cursorFiles[cursor] = path;
    }
    FakeEvent& e = record(FakeEventKind::CursorLoad, "cursor load '" + path + "' -> " + hex(cursor));
    e.text = path;
    e.a = static_cast<std::int64_t>(cursor);
    return cursor;
}

bool FakeHost::setSystemCursor(CursorRef cursor, unsigned id) {
    FakeEvent& e = record(FakeEventKind::SystemCursor,
                          "cursor system " + hex(cursor) + " " + std::to_string(id));
    e.a = static_cast<std::int64_t>(cursor);
    e.b = id;
    // Any nonzero cursor is accepted, whether or not it was loaded here.
    return cursor != 0;
}

CursorRef FakeHost::setCursor(CursorRef cursor) {
    record(FakeEventKind::SetCursor, "cursor set " + hex(cursor)).a =
        static_cast<std::int64_t>(cursor);
    // Hands back the cursor that was current before the call, which is 0 at first.
    CursorRef previous = m_currentCursor;
    m_currentCursor = cursor;
    return previous;
}

int FakeHost::showCursor(bool show) {
    // The count starts at 0, so one hide gives -1 and a later show gives 0 again; cursorCount
    // reads the same counter.
    m_cursorCount += show ? 1 : -1;
    FakeEvent& e = record(FakeEventKind::ShowCursor, std::string("cursor ") +
                                                         (show ? "show" : "hide") + " -> " +
                                                         std::to_string(m_cursorCount));
    e.a = show;
    e.b = m_cursorCount;
    return m_cursorCount;
}

}  // namespace platform
