// The Win32 host against the real system (under Wine): the pieces that are cheap to
// check for real.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host.h"

using namespace platform;

namespace {

// Each char goes through unsigned char because std::tolower takes only unsigned char values or
// EOF; a negative char would be out of range.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A fresh folder under the system's temporary folder, removed with its files at the end.
class TempFolder {
public:
    // The name depends only on the process id, so every TempFolder in one run gets the same path;
    // tests use one at a time.
    TempFolder() {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        m_path = std::string(base) + "kitplat" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_path.c_str(), nullptr);
    }
    // Read-only is cleared first because DeleteFileA refuses read-only files, and tests mark files
    // that way. Only files go: subfolders stay, and RemoveDirectoryA then leaves a non-empty
    // folder, so a test that makes a folder removes it itself.
    ~TempFolder() {
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA((m_path + "\\*").c_str(), &found);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                std::string file = m_path + "\\" + found.cFileName;
                SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(file.c_str());
            } while (FindNextFileA(h, &found));
            FindClose(h);
        }
        RemoveDirectoryA(m_path.c_str());
    }
    // dir / "" gives the folder with a trailing backslash.
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

}  // namespace

TEST(PlatformWin32Files, WriteRenameRemoveAndReadOnly) {
    Host& h = host();
    TempFolder dir;
    const std::string ini = dir / "longtap.ini", xxx = dir / "longtap.xxx";
    EXPECT_FALSE(h.fileExists(ini));
    EXPECT_FALSE(h.canReadWrite(ini));

    {
        // The block closes f when it ends, so the text is written out before the checks below.
        File f = h.openFile(ini, "w");
        ASSERT_NE(f, nullptr);
        std::fputs("0,0,40960,43008\n", f.get());
    }
    EXPECT_TRUE(h.fileExists(ini));
    EXPECT_TRUE(h.canReadWrite(ini));
    std::time_t modified = 0;
    EXPECT_TRUE(h.fileTime(ini, modified));
    // The time set by the write must be within a minute of now; the cast comes before std::abs so
    // the difference has a type that overload takes.
    EXPECT_LE(std::abs(static_cast<long long>(modified - h.now())), 60);

    EXPECT_TRUE(h.renameFile(ini, xxx));
    EXPECT_FALSE(h.canReadWrite(ini));
    EXPECT_TRUE(h.renameFile(xxx, ini));
    // The temporary File closes at the end of the statement, leaving an empty longtap.xxx as the
    // target for the refused rename.
    EXPECT_NE(h.openFile(xxx, "w"), nullptr);
    EXPECT_FALSE(h.renameFile(ini, xxx));  // never onto an existing file
    EXPECT_TRUE(h.removeFile(xxx));

    // A read-only file still exists and opens for reading, but canReadWrite must say no; the
    // destructor clears the attribute.
    ASSERT_TRUE(SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(h.fileExists(ini));
    EXPECT_FALSE(h.canReadWrite(ini));
    // dir was declared first, so f is destroyed first and the file is closed before the folder is
    // emptied.
    File f = h.openFile(ini, "r");
    ASSERT_NE(f, nullptr);
    char line[32] = {};
    EXPECT_NE(std::fgets(line, sizeof line, f.get()), nullptr);
    EXPECT_STREQ(line, "0,0,40960,43008\n");
}

namespace {

// The names of the files and folders in dir, sorted.
std::vector<std::string> namesIn(const TempFolder& dir) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // A folder that cannot be listed gives an empty list.
    HANDLE h = FindFirstFileA((dir / "*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(h, &found));
    FindClose(h);
    // Sorting makes the comparison independent of the order the system lists names in.
    std::sort(names.begin(), names.end());
    return names;
}

std::string bytesOf(const std::string& path) {
    // "rb" gives the bytes unchanged, and "(missing)" tells an unopenable file from an empty one.
    File f = host().openFile(path, "rb");
    if (!f) return "(missing)";
    std::string text;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0;)
        text.append(buffer, n);
    return text;
}

}  // namespace

TEST(PlatformWin32Files, ReplaceFileSwapsInTheWholeTextAndLeavesNothingBeside) {
    Host& h = host();
    TempFolder dir;
    const std::string ini = dir / "longtap.ini";
    // The first call makes the file, the second replaces an existing one.
    EXPECT_EQ(h.replaceFile(ini, "0,2,40960,43008\n"), FileReplace::done);
    EXPECT_EQ(bytesOf(ini), "0,2,40960,43008\n");
    EXPECT_EQ(h.replaceFile(ini, "0,3,40960,43008\n"), FileReplace::done);
    EXPECT_EQ(bytesOf(ini), "0,3,40960,43008\n");

    // A name without a folder lands in the current folder, as the programs write it.
    const std::string before = h.currentDirectory();
    ASSERT_TRUE(SetCurrentDirectoryA((dir / "").c_str()));
    EXPECT_EQ(h.replaceFile("cursor.dat", "C:\\Cursors\\arrow.cur"), FileReplace::done);
    // The old folder is restored before the checks, so the temporary folder is not current when
    // its destructor removes it.
    SetCurrentDirectoryA(before.c_str());
    EXPECT_EQ(bytesOf(dir / "cursor.dat"), "C:\\Cursors\\arrow.cur");
    // Exactly the two targets are listed: no side file is left behind.
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"cursor.dat", "longtap.ini"}));
}

TEST(PlatformWin32Files, ReplaceFileThatCannotReplaceKeepsTheOldFileWhole) {
    Host& h = host();
    TempFolder dir;
    const std::string ini = dir / "longtap.ini", folder = dir / "cursor.dat";
    {
        File f = h.openFile(ini, "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("0,2,40960,43008\n", f.get());
    }
    ASSERT_TRUE(SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY));
    // A read-only target cannot be replaced, and its old text stays whole.
    EXPECT_EQ(h.replaceFile(ini, "0,0,40960,43008\n"), FileReplace::notRenamed);
    EXPECT_EQ(bytesOf(ini), "0,2,40960,43008\n");

    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_FALSE(h.canReadWrite(folder));
    // A folder under the target name is refused the same way and is still a folder afterwards.
    EXPECT_EQ(h.replaceFile(folder, "C:\\Cursors\\arrow.cur"), FileReplace::notRenamed);
    EXPECT_NE(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);

    // With no parent folder, the new text cannot even be written: notCreated.
    EXPECT_EQ(h.replaceFile(dir / "none\\longtap.ini", "0,0\n"), FileReplace::notCreated);
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"cursor.dat", "longtap.ini"}));
    // Removed here because TempFolder's destructor deletes only files.
    RemoveDirectoryA(folder.c_str());
}

TEST(PlatformWin32Files, ProgramPathAndCurrentDirectory) {
    Host& h = host();
    // The last 13 characters are "e2e_tests.exe", compared case-insensitively.
    EXPECT_EQ(lower(h.programPath()).substr(h.programPath().size() - 13), "e2e_tests.exe");
    std::string cwd = h.currentDirectory();
    // A drive-letter path such as "C:\" is at least 3 characters long with ':' second.
    ASSERT_GE(cwd.size(), 3u);
    EXPECT_EQ(cwd[1], ':');
}

TEST(PlatformWin32Files, ACurrentDirectoryLongerThanMaxPathComesWhole) {
    Host& h = host();
    const std::string before = h.currentDirectory();
    TempFolder dir;
    // Folders this deep take the extended path form, which only the wide calls accept.
    auto extended = [](const std::string& path) {
        // Each char is widened one by one, which holds for the plain ASCII names used here.
        return L"\\\\?\\" + std::wstring(path.begin(), path.end());
    };
    std::string path = dir / std::string(40, 'd');
    std::vector<std::string> made;
    for (;;) {
        ASSERT_TRUE(CreateDirectoryW(extended(path).c_str(), nullptr)) << path.size();
        made.push_back(path);
        // Each level adds 41 characters, so the loop ends after the first folder whose path
        // exceeds 400, far past MAX_PATH; every level is recorded in made.
        if (path.size() > 400) break;
        path += "\\" + std::string(40, 'd');
    }
    if (!SetCurrentDirectoryW(extended(path).c_str()))
        GTEST_SKIP() << "this system keeps the current folder within MAX_PATH";
    // Compared in lower case because the system may return another case.
    EXPECT_EQ(lower(h.currentDirectory()), lower(path));
    SetCurrentDirectoryA(before.c_str());
    // Deepest first, because RemoveDirectoryW removes only empty folders.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        RemoveDirectoryW(extended(*it).c_str());
}

TEST(PlatformWin32Registry, RoundTripUnderTheCurrentUser) {
    Host& h = host();
    const std::string path = "Software\\TouchKitPlatformTest\\Cursors";
    // Reading a missing key gives null and ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(h.openKey(RegRoot::CurrentUser, path, false), nullptr);
    EXPECT_EQ(h.lastError(), ERROR_FILE_NOT_FOUND);
    // Write access with a false fourth argument does not create the key, so it is still null; the
    // same call succeeds below once the key exists.
    EXPECT_EQ(h.openKey(RegRoot::CurrentUser, path, true, false), nullptr);
    {
        auto key = h.openKey(RegRoot::CurrentUser, path, true);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->writeString("Arrow", "%SYSTEMROOT%\\Cursors\\null.cur"));
        EXPECT_TRUE(key->writeInt("SwapTch", -2));
    }
    {
        auto key = h.openKey(RegRoot::CurrentUser, path, false);
        ASSERT_NE(key, nullptr);
        std::vector<std::string> names = key->valueNames();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Arrow", "SwapTch"}));
        // Registry value names ignore case, so "arrow" finds "Arrow".
        EXPECT_TRUE(key->valueExists("arrow"));
        EXPECT_FALSE(key->valueExists("Missing"));
        EXPECT_EQ(key->valueType("Arrow"), RegType::String);
        EXPECT_EQ(key->valueType("SwapTch"), RegType::Dword);
        EXPECT_EQ(key->valueType("Missing"), RegType::None);
        std::string text;
        std::int32_t number = 0;
        EXPECT_TRUE(key->readString("Arrow", text));
        EXPECT_EQ(text, "%SYSTEMROOT%\\Cursors\\null.cur");
        EXPECT_TRUE(key->readInt("SwapTch", number));
        EXPECT_EQ(number, -2);
        // Reading a value as the wrong type fails.
        EXPECT_FALSE(key->readInt("Arrow", number));
        EXPECT_FALSE(key->readString("SwapTch", text));
        // A key opened for reading cannot delete values.
        EXPECT_FALSE(key->deleteValue("Arrow"));  // opened for reading
    }
    {
        auto key = h.openKey(RegRoot::CurrentUser, path, true, false);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->deleteValue("Arrow"));
        EXPECT_FALSE(key->deleteValue("Arrow"));
        EXPECT_EQ(h.lastError(), ERROR_FILE_NOT_FOUND);
        // clearLastError resets the error to 0.
        h.clearLastError();
        EXPECT_EQ(h.lastError(), 0);
    }
    // RegDeleteKeyA deletes only keys without subkeys, so the child goes before its parent.
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str()), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\TouchKitPlatformTest"), ERROR_SUCCESS);
}

TEST(PlatformWin32Time, CtimeTextOfLocalTime) {
    std::tm local{};
    local.tm_year = 2015 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 3;
    // tm_isdst = -1 lets mktime decide daylight saving; since ctimeText converts back to local
    // time, the text matches in any time zone.
    local.tm_isdst = -1;
    EXPECT_EQ(host().ctimeText(std::mktime(&local)), "Mon Jan 05 09:07:03 2015\n");

    std::string text = host().ctimeText(host().now());
    // 24 characters plus a newline; a digit at index 8 shows the day is zero-padded, as "05"
    // above.
    ASSERT_EQ(text.size(), 25u);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[8])));
    EXPECT_EQ(text[24], '\n');
}

TEST(PlatformWin32System, MonitorsSystemInfoAndRights) {
    Host& h = host();
    std::vector<Monitor> monitors = h.monitors();
    ASSERT_FALSE(monitors.empty());
    // Exactly one monitor is marked primary, and numbering starts at 1.
    EXPECT_EQ(std::count_if(monitors.begin(), monitors.end(),
                            [](const Monitor& m) { return m.primary; }),
              1);
    for (const Monitor& m : monitors) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.height, 0);
        EXPECT_GE(m.number, 1);
    }
    SystemInfo info = h.systemInfo();
    EXPECT_TRUE(h.fileExists(info.systemDirectory + "\\kernel32.dll")) << info.systemDirectory;
    EXPECT_TRUE(h.isAdministrator());  // Wine's user is an administrator
}

// Wine runs no shell window: nobody counts as the desktop user, and the desktop user's hive
// opens nothing, for reading or writing, while this process's own one opens as ever.
TEST(PlatformWin32System, WithoutAShellWindowNobodyIsTheDesktopUser) {
    Host& h = host();
    // Everything below depends on there being no shell window, so the test stops here otherwise.
    ASSERT_EQ(GetShellWindow(), nullptr) << "this Wine has a shell window";
    EXPECT_FALSE(h.runsAsDesktopUser());
    // Cleared first, so the error checked comes from this openKey.
    h.clearLastError();
    EXPECT_EQ(h.openKey(RegRoot::DesktopUser, "Control Panel", false), nullptr);
    EXPECT_EQ(h.lastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(h.openKey(RegRoot::DesktopUser, "Control Panel", true), nullptr);
    EXPECT_NE(h.openKey(RegRoot::CurrentUser, "Control Panel", false), nullptr);
}

TEST(PlatformWin32Libraries, LoadKernel32AndLookUpEntries) {
    Host& h = host();
    EXPECT_EQ(h.loadLibrary("nosuchlibrary.dll"), 0u);
    LibHandle kernel = h.loadLibrary("KERNEL32.DLL");
    ASSERT_NE(kernel, 0u);
    void* entry = h.procAddress(kernel, "GetSystemDirectoryA");
    ASSERT_NE(entry, nullptr);
    char dir[MAX_PATH] = {};
    // Calling the entry as GetSystemDirectoryA and matching systemInfo shows that the handle and
    // the address are real.
    reinterpret_cast<UINT(WINAPI*)(LPSTR, UINT)>(entry)(dir, MAX_PATH);
    EXPECT_EQ(h.systemInfo().systemDirectory, dir);
    EXPECT_EQ(h.procAddress(kernel, "NoSuchEntry"), nullptr);
    h.freeLibrary(kernel);
}

TEST(PlatformWin32Windows, FindAndPostToAWindowAndStartPrograms) {
    Host& h = host();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KitPlatformProbe";
    ASSERT_NE(RegisterClassA(&wc), 0);
    // The leading and doubled spaces check that titles are matched exactly.
    HWND window = CreateWindowA("KitPlatformProbe", " Kit platform probe  v1.00", WS_POPUP, 0, 0,
                                10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    WindowRef ref = reinterpret_cast<WindowRef>(window);
    EXPECT_EQ(h.findWindow("KitPlatformProbe", " Kit platform probe  v1.00"), ref);
    // An empty class or title matches any; a title that differs matches nothing and gives 0.
    EXPECT_EQ(h.findWindow("KitPlatformProbe", ""), ref);
    EXPECT_EQ(h.findWindow("", " Kit platform probe  v1.00"), ref);
    EXPECT_EQ(h.findWindow("KitPlatformProbe", "other title"), 0u);

    EXPECT_TRUE(h.postMessage(ref, 1224, 4660, -5));
    MSG msg{};
    // Filtered to message 1224 and removed from the queue; lParam must keep its sign.
    ASSERT_TRUE(PeekMessageA(&msg, window, 1224, 1224, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4660u);
    EXPECT_EQ(msg.lParam, -5);
    DestroyWindow(window);
    UnregisterClassA("KitPlatformProbe", wc.hInstance);
    // Posting to a destroyed window fails.
    EXPECT_FALSE(h.postMessage(ref, 1224, 4660, 0));

    // Quoted because the system folder's path may contain spaces.
    const std::string cmd = "\"" + h.systemInfo().systemDirectory + "\\cmd.exe\"";
    EXPECT_TRUE(h.run(cmd + " /c exit", showHidden, "", RunAs::self));
    EXPECT_FALSE(h.run("nosuchprogram.exe", showHidden, "", RunAs::self));
}

// Each way of starting gets the folder it was given as its working folder; the start at the
// desktop user's level runs too (Wine gives every process the same rights, so what the
// rights are is not seen here).
TEST(PlatformWin32Windows, StartedProgramsWorkInTheFolderTheyWereGiven) {
    Host& h = host();
    TempFolder dir;
    const std::string cmd = "\"" + h.systemInfo().systemDirectory + "\\cmd.exe\"";
    const std::string folder = dir / "";
    // The trailing backslash is dropped because cd prints a folder without one.
    const std::string work = folder.substr(0, folder.size() - 1);
    struct Case {
        RunAs as;
        const char* file;
    };
    for (const Case& c : {Case{RunAs::self, "self.txt"}, Case{RunAs::desktopUser, "user.txt"}}) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(h.run(cmd + " /c cd > " + c.file, showHidden, work, c.as));
        std::string text;
        // run does not wait for the program, so the file is polled every 50 ms for up to 10 s; a
        // line is taken only once it ends in '\n', so a partly written line is not read.
        for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(50)) {
            if (File f = h.openFile(dir / c.file, "r")) {
                char line[MAX_PATH] = "";
                if (std::fgets(line, sizeof line, f.get()) && std::strchr(line, '\n')) {
                    text = line;
                    break;
                }
            }
        }
        EXPECT_EQ(lower(text), lower(work) + "\n");
    }
    const std::string notepad = h.windowsDirectory() + "\\notepad.exe";
    EXPECT_TRUE(h.fileExists(notepad)) << notepad;
}

TEST(PlatformWin32Cursors, MissingCursorFileAndDisplayCount) {
    Host& h = host();
    EXPECT_EQ(h.loadCursorFile("c:\\no\\such\\null.cur"), 0u);
    int shown = h.showCursor(true);
    // showCursor returns the display count: after the increment, the decrement returns one less.
    EXPECT_EQ(h.showCursor(false), shown - 1);
}
