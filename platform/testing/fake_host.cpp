/*
 * Implements a Host for tests on a POSIX system. Files live under a fresh temporary folder, with
 * Windows paths mapped into it by FakePaths, while the clocks, dialogs, processes and windows are
 * simulated in memory. Calls to the outside world append a FakeEvent through record, in call
 * order. Constructing the fake installs it as the host; the destructor uninstalls it and deletes
 * the folder, and only one may live at a time. Time advances only in pause, which also runs the
 * actions given to schedule once they come due.
 */
#include "platform/testing/fake_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/ctime_text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string makeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kitfake-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder. Without that folder no file
    // call could work, so a failure aborts.
    if (!mkdtemp(pattern.data())) {
        std::perror("FakeHost: cannot create its temporary folder");
        std::abort();
    }
    return pattern;
}

bool writes(const char* mode) {
    std::string m = mode;
    // Any of w, a or + counts as writing, so "r+" is refused on a read-only file just as "w" is,
    // but "rb" is not.
    return m.find_first_of("wa+") != std::string::npos;
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is shifted to start in March, so a leap day is the last day of its year. Worked
    // example: 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::tm civilFromTime(std::time_t t) {
    std::int64_t secs = static_cast<std::int64_t>(t);
    // The day count rounds toward minus infinity. For t = -1, days = -1 and rest = 86399, which is
    // 23:59:59 on the day before the epoch.
    std::int64_t days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
    std::int64_t rest = secs - days * 86400;
    std::int64_t z = days + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned d = doy - (153 * mp + 2) / 5 + 1;
    unsigned m = mp < 10 ? mp + 3 : mp - 9;
    std::tm out{};
    out.tm_year = static_cast<int>(yoe + era * 400 + (m <= 2)) - 1900;
    out.tm_mon = static_cast<int>(m) - 1;
    out.tm_mday = static_cast<int>(d);
    out.tm_hour = static_cast<int>(rest / 3600);
    out.tm_min = static_cast<int>(rest / 60 % 60);
    out.tm_sec = static_cast<int>(rest % 60);
    // Adding 11 keeps a negative remainder positive. For days = 0 the result is 11 % 7 = 4; for
    // days = -1 it is (-1 + 11) % 7 = 3.
    out.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return out;
}

}  // namespace

std::string FakeHost::hex(std::uintptr_t v) {
    std::ostringstream os;
    // Lowercase hex with no padding; the first added window prints as 0x1010.
    os << "0x" << std::hex << v;
    return os.str();
}

namespace {
// Two fakes alive at once would each think they own the installed host.
bool fakeAlive = false;

// Aborts when another fake is alive; otherwise it marks one alive.
bool claimFake() {
    if (fakeAlive) {
        std::fputs("FakeHost: a second live instance\n", stderr);
        std::abort();
    }
    fakeAlive = true;
    return true;
}
}  // namespace

// Installs itself with setHost, so host() returns this fake from here on. The wall clock starts at
// a fixed calendar time, held in milliseconds.
FakeHost::FakeHost()
    : m_claimed(claimFake()),
      m_root(makeTempFolder()),
      m_paths(std::make_unique<FakePaths>(m_root)),
      m_nowMs(static_cast<std::int64_t>(calendarTime(2015, 1, 5, 9, 7, 3)) * 1000) {
    setHost(this);
}

// Uninstalls first, so host() falls back to the default host. It then clears the flag so another
// fake may be built. remove_all takes an error code, so a folder it cannot delete does not throw.
FakeHost::~FakeHost() {
    setHost(nullptr);
    fakeAlive = false;
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

// --- Files

void FakeHost::setCurrentDirectory(const std::string& windowsPath) {
    m_paths->setCurrentDirectory(windowsPath);
}

std::string FakeHost::realPath(const std::string& windowsPath) const {
    return m_paths->real(windowsPath);
}

// Creates missing parent folders and writes the bytes unchanged. No event is recorded.
void FakeHost::writeFile(const std::string& windowsPath, const std::string& content) {
    fs::path real = realPath(windowsPath);
    fs::create_directories(real.parent_path());
    std::ofstream(real, std::ios::binary) << content;
}

std::string FakeHost::readFile(const std::string& windowsPath) const {
    std::ifstream in(realPath(windowsPath), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The key is m_paths->windowsForm of the path. openFile, replaceFile, canReadWrite, renameFile and
// removeFile look up the same key.
void FakeHost::setReadOnly(const std::string& windowsPath, bool readOnly) {
    std::string name = m_paths->windowsForm(windowsPath);
    if (readOnly)
        m_readOnly.insert(name);
    else
        m_readOnly.erase(name);
}

void FakeHost::refuseRenames(bool refuse) { m_refuseRenames = refuse; }

void FakeHost::refuseOpening(const std::string& windowsPath, const std::string& mode) {
    // A refusal matches the exact mode text, so refusing "r" does not refuse "rb".
    m_refusedOpens.insert({m_paths->windowsForm(windowsPath), mode});
}

void FakeHost::setFileTime(const std::string& windowsPath, std::time_t modified) {
    m_fileTimes[m_paths->windowsForm(windowsPath)] = modified;
}

void FakeHost::setProgramPath(const std::string& windowsPath) { m_programPath = windowsPath; }

void FakeHost::failReplaces(FileReplace step) { m_replaceFailure = step; }

// A later replace whose content is longer than bytes writes only the first bytes and stops there.
void FakeHost::cutReplacesAfter(std::size_t bytes) { m_replaceCut = bytes; }

namespace {
const char* const temporaryPrefix = "~tk";
}

std::vector<std::string> FakeHost::leftoverTemporaries(const std::string& windowsPath) const {
    std::vector<std::string> names;
    std::error_code ec;
    // rfind with position 0 tests whether the name starts with the prefix. A missing folder sets
    // ec and gives an empty list.
    for (const auto& entry : fs::directory_iterator(fs::path(realPath(windowsPath)).parent_path(), ec))
        if (entry.path().filename().string().rfind(temporaryPrefix, 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

// As the Win32 host does it: a temporary file beside the target, written, flushed and
// renamed over the target; on a failure the temporary file is removed again.
FileReplace FakeHost::replaceFile(const std::string& path, const std::string& content) {
    // Checks run in order: the parent folder must exist, the target must not be a folder, and a
    // forced notCreated ends here. The temporary file is the first free name of ~tk0.tmp, ~tk1.tmp
    // and so on.
    const fs::path target = realPath(path);
    std::error_code ec;
    if (!fs::is_directory(target.parent_path(), ec) || fs::is_directory(target, ec) ||
        m_replaceFailure == FileReplace::notCreated)
        return FileReplace::notCreated;
    fs::path temp;
    for (int n = 0; temp.empty() || fs::exists(temp, ec); ++n)
        temp = target.parent_path() / (temporaryPrefix + std::to_string(n) + ".tmp");
    // A limit equal to the content's size writes everything and carries on, so only a smaller
    // limit counts as a cut.
    const bool cut = m_replaceCut && *m_replaceCut < content.size();
    {
        std::ofstream out(temp, std::ios::binary);
        if (!out) return FileReplace::notCreated;
        out.write(content.data(),
                  static_cast<std::streamsize>(cut ? *m_replaceCut : content.size()));
    }
    if (cut) return FileReplace::notWritten;  // the power went: nothing more happens
    FileReplace result = m_replaceFailure;
    // A read-only target fails at the rename step, after the temporary file has been written.
    if (result == FileReplace::done && m_readOnly.count(m_paths->windowsForm(path)))
        result = FileReplace::notRenamed;
    if (result == FileReplace::done) {
        fs::rename(temp, target, ec);
        if (ec) result = FileReplace::notRenamed;
    }
    // The temporary file is removed on every failure after it was written, so only a cut leaves
    // one behind for leftoverTemporaries.
    if (result != FileReplace::done) fs::remove(temp, ec);
    return result;
}

File FakeHost::openFile(const std::string& path, const char* mode) {
    // Refusals are checked before the read-only marks. Each refusal sets its own last error (32 or
    // 5), and success leaves m_lastError as it was.
    if (m_refusedOpens.count({m_paths->windowsForm(path), mode})) {
        m_lastError = 32;  // sharing violation
        return nullptr;
    }
    if (writes(mode) && m_readOnly.count(m_paths->windowsForm(path))) {
        m_lastError = 5;  // access denied
        return nullptr;
    }
    return File(std::fopen(realPath(path).c_str(), mode));
}

bool FakeHost::fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(realPath(path), ec);
}

bool FakeHost::canReadWrite(const std::string& path) {
    std::error_code ec;
    // True only for a regular file with no read-only mark.
    return fs::is_regular_file(realPath(path), ec) && !m_readOnly.count(m_paths->windowsForm(path));
}

bool FakeHost::renameFile(const std::string& from, const std::string& to) {
    // Windows refuses to rename onto an existing file, unlike the C library here.
    if (m_refuseRenames || !fileExists(from) || fileExists(to)) return false;
    if (std::rename(realPath(from).c_str(), realPath(to).c_str()) != 0) return false;
    // The read-only mark follows the file to its new name.
    if (m_readOnly.erase(m_paths->windowsForm(from))) m_readOnly.insert(m_paths->windowsForm(to));
    return true;
}

bool FakeHost::removeFile(const std::string& path) {
    // A file marked read-only cannot be removed.
    if (m_readOnly.count(m_paths->windowsForm(path))) return false;
    return std::remove(realPath(path).c_str()) == 0;
}

// A time given to setFileTime wins over the one on the disk, but only while the file exists.
bool FakeHost::fileTime(const std::string& path, std::time_t& modified) {
    if (!fileExists(path)) return false;
    auto set = m_fileTimes.find(m_paths->windowsForm(path));
    if (set != m_fileTimes.end()) {
        modified = set->second;
        return true;
    }
    struct stat info;
    if (::stat(realPath(path).c_str(), &info) != 0) return false;
    modified = info.st_mtime;
    return true;
}

// --- Time

void FakeHost::setNow(std::time_t t) { m_nowMs = static_cast<std::int64_t>(t) * 1000; }

std::time_t FakeHost::calendarTime(int year, int month, int day, int hour, int minute,
                                   int second) {
    // Month and day are taken as they are (1 to 12 and 1 to 31), with no normalising.
    std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month),
                                      static_cast<unsigned>(day));
    return static_cast<std::time_t>(days * 86400 + hour * 3600 + minute * 60 + second);
}

void FakeHost::schedule(unsigned afterMs, std::function<void()> action) {
    // Due times are counted on m_clockMs, which moves only in pause. An afterMs of 0 runs at the
    // next pause.
    m_scheduled.push_back(Scheduled{m_clockMs + afterMs, std::move(action)});
}

// As the Windows run time, which converts no time before 1970.
std::string FakeHost::ctimeText(std::time_t t) {
    return t < 0 ? std::string() : platform::ctimeText(civilFromTime(t));
}

void FakeHost::pause(unsigned ms) {
    // All three clocks advance by the same amount. setNow changes m_nowMs only, so it never makes
    // a scheduled action due.
    record(FakeEventKind::Pause, "pause " + std::to_string(ms)).a = ms;
    m_ticks += ms;
    m_nowMs += ms;
    m_clockMs += ms;
    // Actions may schedule more; run whatever has come due, in order of due time.
    for (;;) {
        // Each pass takes the earliest due action; with equal due times the one scheduled first
        // wins, because of the strict <. For example, at clock 100 an action due at 50 runs before
        // one due at 80. The action is moved out and erased before it runs, so it may schedule
        // more.
        auto next = m_scheduled.end();
        for (auto it = m_scheduled.begin(); it != m_scheduled.end(); ++it)
            if (it->due <= m_clockMs && (next == m_scheduled.end() || it->due < next->due))
                next = it;
        if (next == m_scheduled.end()) break;
        std::function<void()> action = std::move(next->action);
        m_scheduled.erase(next);
        action();
    }
}

// --- Sound and dialogs

void FakeHost::answerBoxes(std::initializer_list<int> answers) {
    // Answers queue up across calls, and messageBox takes them from the front.
    m_answers.insert(m_answers.end(), answers);
}

void FakeHost::beep(unsigned hz, unsigned ms) {
    FakeEvent& e = record(FakeEventKind::Beep,
                          "beep " + std::to_string(hz) + " " + std::to_string(ms));
    e.a = hz;
    e.b = ms;
}

int FakeHost::messageBox(const std::string& text, const std::string& caption,
                         unsigned buttons) {
    // The low four bits pick the button set, so boxYesNo | boxIconError (0x14) still defaults to
    // Yes. A queued answer overrides the default whatever the buttons.
    int answer = (buttons & 0xF) == boxYesNo ? answerYes : answerOk;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.erase(m_answers.begin());
    }
    FakeEvent& e = record(FakeEventKind::Box, "box '" + text + "' '" + caption + "' " +
                                                  std::to_string(buttons) + " -> " +
                                                  std::to_string(answer));
    e.text = text;
    e.text2 = caption;
    e.a = buttons;
    e.b = answer;
    return answer;
}

// --- Processes and windows

bool FakeHost::run(const std::string& commandLine, int show, const std::string& folder,
                   RunAs as) {
    // onRun decides whether the program started; without it, every run succeeds.
    bool started = onRun ? onRun(commandLine, show) : true;
    FakeEvent& e = record(FakeEventKind::Run,
                          "run '" + commandLine + "' " + std::to_string(show) + " in '" +
                              folder + (as == RunAs::desktopUser ? "' as user" : "'") +
                              " -> " + (started ? "started" : "failed"));
    e.text = commandLine;
    e.text2 = folder;
    e.a = show;
    e.b = started;
    e.c = as == RunAs::desktopUser;
    return started;
}

WindowRef FakeHost::addWindow(const std::string& className, const std::string& title) {
    // The references are 0x1000 + 0x10 * (count + 1), so the first window is 0x1010 and the second
    // 0x1020.
    WindowRef ref = 0x1000 + 0x10 * (m_windows.size() + 1);
    m_windows.push_back(Window{ref, className, title});
    return ref;
}

void FakeHost::removeWindow(WindowRef window) {
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
        if (it->ref == window) {
            m_windows.erase(it);
            return;
        }
}

WindowRef FakeHost::findWindow(const std::string& className, const std::string& title) {
    // An empty class name or title matches any window. The first added match wins, and 0 means
    // none was found.
    WindowRef found = 0;
    for (const Window& w : m_windows)
        if ((className.empty() || w.className == className) && (title.empty() || w.title == title)) {
            found = w.ref;
            break;
        }
    record(FakeEventKind::Find, "find '" + className + "' '" + title + "' -> " + hex(found)).a =
        static_cast<std::int64_t>(found);
    return found;
}

bool FakeHost::postMessage(WindowRef window, unsigned msg, std::uintptr_t wParam,
                           std::intptr_t lParam) {
    bool known = false;
    // A post counts as delivered only to a window still in m_windows. onPost is called for unknown
    // windows too.
    for (const Window& w : m_windows) known = known || w.ref == window;
    FakeEvent& e = record(FakeEventKind::Post,
                          "post " + hex(window) + " " + std::to_string(msg) + " " +
                              std::to_string(wParam) + " " + std::to_string(lParam) + " -> " +
                              (known ? "1" : "0"));
    e.a = static_cast<std::int64_t>(window);
    e.b = msg;
    e.c = static_cast<std::int64_t>(wParam);
    e.d = lParam;
    if (onPost) onPost(PostCall{window, msg, wParam, lParam});
    return known;
}

void FakeHost::bringForward(WindowRef window) {
    // Only records the call; no window order is kept.
    record(FakeEventKind::Forward, "forward " + hex(window)).a = static_cast<std::int64_t>(window);
}

}  // namespace platform
