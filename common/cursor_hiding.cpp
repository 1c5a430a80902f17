#include "common/cursor_hiding.h"

#include <algorithm>
#include <cstring>

#include "common/bounded_read.h"
#include "common/debug_log.h"
#include "common/registry_text.h"
#include "platform/host.h"

const char* const hiddenArrow = "%SYSTEMROOT%\\Cursors\\null.cur";

namespace {

const char* const cursorsKey = "Control Panel\\Cursors";
const char* const savedArrowFile = "cursor.dat";
constexpr std::size_t arrowLimit = 128;  // as the registry value is read, terminator included
// The manager saves one registry value, 127 bytes at most; an editor may add a line end.
// Anything longer was not written by the manager and is read as no file.
constexpr std::size_t savedArrowFileLimit = arrowLimit - 1 + 2;

// Every system cursor the pointer can take, by its id.
constexpr unsigned systemCursors[] = {32512, 32513, 32514, 32515, 32516, 32640,
                                      32641, 32642, 32643, 32644, 32645, 32646,
                                      32647, 32648, 32649, 32650};

// The user's own value as the start-up check saved it: the whole text, blanks included,
// without a line end that an editor may have added. A zero byte ends the text, as it ends
// the registry value: nothing after it may reach the registry.
std::string savedArrow(const std::string& text) {
    std::string value(text.c_str(), std::min(std::strlen(text.c_str()), arrowLimit - 1));
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

std::string inFolder(const std::string& folder, const char* file) {
    return folder.empty() ? file : folder + "\\" + file;
}

// The one cursor of the file for every system cursor, and for the window now.
platform::CursorRef replaceCursors(const std::string& path) {
    platform::Host& h = platform::host();
    const platform::CursorRef cursor = h.loadCursorFile(path);
    if (cursor) {
        for (unsigned id : systemCursors)
            h.setSystemCursor(cursor, id);
    }
    h.setCursor(cursor);
    return cursor;
}

}  // namespace

std::string readArrow() {
    std::string arrow;
    qryRegKeySz(platform::RegRoot::CurrentUser, cursorsKey, "Arrow", arrow);
    return arrow;
}

std::optional<std::string> readDesktopUserArrow() {
    const auto key = platform::host().openKey(platform::RegRoot::DesktopUser, cursorsKey, false);
    if (!key)
        return std::nullopt;
    std::string arrow;
    // Read as readArrow reads it: a value too long for its buffer counts as none.
    if (!key->readString("Arrow", arrow) || arrow.size() >= arrowLimit)
        arrow.clear();
    return arrow;
}

// Written only when it differs: every write is a chance for a power cut to strike, and the
// manager runs this at every start.
platform::FileReplace saveArrow(const std::string& arrow, const std::string& folder) {
    if (arrow.empty())
        return platform::FileReplace::done;
    platform::Host& h = platform::host();
    const std::string path = inFolder(folder, savedArrowFile);
    std::string saved;
    if (platform::File f = h.openFile(path, "rb");
        f && readAtMost(f.get(), savedArrowFileLimit, saved) && saved == arrow)
        return platform::FileReplace::done;
    const platform::FileReplace written = h.replaceFile(path, arrow);
    if (written != platform::FileReplace::done)
        logf(" cursor.dat not written: %s \n", platform::replaceFailureText(written));
    return written;
}

std::string showPointer(const std::string& folder) {
    platform::Host& h = platform::host();
    std::string arrow;
    std::string text;
    platform::File f = h.openFile(inFolder(folder, savedArrowFile), "r");
    // A file too large to be the manager's own counts as one that did not open.
    if (f && !readAtMost(f.get(), savedArrowFileLimit, text))
        f.reset();
    if (f)
        arrow = savedArrow(text);
    logf(" open cursor.dat=%p, crsfn=%s \n", static_cast<void*>(f.get()), arrow.c_str());
    if (!arrow.empty()) {
        setRegKeySz(platform::RegRoot::CurrentUser, cursorsKey, "Arrow", arrow);
    } else {
        rmRegKeySz(platform::RegRoot::CurrentUser, cursorsKey, "Arrow");
        arrow = "arrow_m.cur";
    }
    const std::string path = (folder.empty() ? h.currentDirectory() : folder) + "\\arrow_m.cur";
    const platform::CursorRef cursor = replaceCursors(path);
    logf(" show -> hc=%p, crsfn=%s, ss=%s \n", reinterpret_cast<void*>(cursor), path.c_str(),
         arrow.c_str());
    h.showCursor(true);
    return arrow;
}

std::string hidePointer(const std::string& folder) {
    platform::Host& h = platform::host();
    setRegKeySz(platform::RegRoot::CurrentUser, cursorsKey, "Arrow", hiddenArrow);
    const std::string path = (folder.empty() ? h.currentDirectory() : folder) + "\\null.cur";
    const platform::CursorRef cursor = replaceCursors(path);
    logf(" hide -> hc=%p, crsfn=%s, ss=%s \n", reinterpret_cast<void*>(cursor), path.c_str(),
         hiddenArrow);
    h.showCursor(false);
    return hiddenArrow;
}
