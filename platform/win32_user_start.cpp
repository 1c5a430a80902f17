/*
 * Starts a program at the desktop user's level and provides the SID queries behind that. The token
 * comes from the process that owns the shell window. startAsDesktopUser first tries a primary
 * duplicate of that token with CreateProcessWithTokenW. Only when that fails does it build a
 * restricted, medium-integrity copy of this process's token and start with CreateProcessAsUserW.
 * Owned closes each handle on every return path, and started closes the new process's handles at
 * once.
 */
#include "platform/win32_user_start.h"

#include <sddl.h>

#include <vector>

namespace platform {

namespace {

// Closes a handle at the end of its scope.
struct Owned {
    HANDLE h = nullptr;
    ~Owned() {
        if (h) CloseHandle(h);
    }
};

STARTUPINFOW startupInfo(int show) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(show);
    return si;
}

// Only the success of the start is reported; the child is never waited on.
bool started(BOOL created, PROCESS_INFORMATION& pi) {
    if (!created) return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

// The token of the process that owns the shell's window, with access; false without one.
bool openShellToken(DWORD access, Owned& shellToken) {
    HWND shell = GetShellWindow();
    DWORD pid = 0;
    // With no shell window, for instance when another program replaces the shell, or with no owner
    // process id, there is no token.
    if (!shell || !GetWindowThreadProcessId(shell, &pid) || !pid) return false;
    Owned process{OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid)};
    // Retries with the narrower query right when the full one is refused.
    if (!process.h) process.h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    return process.h && OpenProcessToken(process.h, access, &shellToken.h);
}

std::string tokenUser(HANDLE token) {
    DWORD size = 0;
    // This first call has no buffer and only reports the size needed; zero means the token could
    // not be queried.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (!size) return "";
    std::vector<BYTE> buffer(size);
    char* text = nullptr;
    if (!GetTokenInformation(token, TokenUser, buffer.data(), size, &size) ||
        !ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
        return "";
    std::string sid = text;
    // The text from ConvertSidToStringSidA is allocated by the system and must be freed with
    // LocalFree.
    LocalFree(text);
    return sid;
}

// The token of the process that owns the shell's window: the user's own, unelevated.
bool startWithShellToken(wchar_t* commandLine, const wchar_t* folder, int show) {
    Owned shellToken, token;
    // Only duplicate access is needed, because the copy is made with the access the start
    // requires.
    if (!openShellToken(TOKEN_DUPLICATE, shellToken)) return false;
    constexpr DWORD access = TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY |
                             TOKEN_ADJUST_DEFAULT | TOKEN_ADJUST_SESSIONID;
    // CreateProcessWithTokenW takes a primary token, so the shell's token is duplicated as one.
    if (!DuplicateTokenEx(shellToken.h, access, nullptr, SecurityImpersonation, TokenPrimary,
                          &token.h))
        return false;
    STARTUPINFOW si = startupInfo(show);
    PROCESS_INFORMATION pi{};
    return started(CreateProcessWithTokenW(token.h, 0, nullptr, commandLine, 0, nullptr, folder,
                                           &si, &pi),
                   pi);
}

// Without a shell (a terminal whose shell is the till program, say): this process's token
// with the Administrators group for deny only, no privileges and medium integrity.
bool startWithReducedToken(wchar_t* commandLine, const wchar_t* folder, int show) {
    Owned own, token;
    if (!OpenProcessToken(GetCurrentProcess(),
                          TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ASSIGN_PRIMARY |
                              TOKEN_ADJUST_DEFAULT,
                          &own.h))
        return false;
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID admins = nullptr;
    if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                  0, 0, 0, 0, 0, 0, &admins))
        return false;
    // The Administrators SID in the disable list becomes deny-only in the new token; attributes
    // must be 0 here.
    SID_AND_ATTRIBUTES deny{admins, 0};
    // DISABLE_MAX_PRIVILEGE removes every privilege except SeChangeNotifyPrivilege.
    BOOL made = CreateRestrictedToken(own.h, DISABLE_MAX_PRIVILEGE | LUA_TOKEN, 1, &deny, 0,
                                      nullptr, 0, nullptr, &token.h);
    FreeSid(admins);
    if (!made) return false;

    SID_IDENTIFIER_AUTHORITY label = SECURITY_MANDATORY_LABEL_AUTHORITY;
    PSID medium = nullptr;
    if (!AllocateAndInitializeSid(&label, 1, SECURITY_MANDATORY_MEDIUM_RID, 0, 0, 0, 0, 0, 0, 0,
                                  &medium))
        return false;
    TOKEN_MANDATORY_LABEL level{};
    level.Label.Attributes = SE_GROUP_INTEGRITY;
    level.Label.Sid = medium;
    // The size covers the structure plus the SID it points to, as TokenIntegrityLevel expects;
    // this lowers the copy from high to medium integrity.
    BOOL lowered = SetTokenInformation(token.h, TokenIntegrityLevel, &level,
                                       sizeof level + GetLengthSid(medium));
    FreeSid(medium);
    if (!lowered) return false;

    STARTUPINFOW si = startupInfo(show);
    PROCESS_INFORMATION pi{};
    return started(CreateProcessAsUserW(token.h, nullptr, commandLine, nullptr, nullptr, FALSE, 0,
                                        nullptr, folder, &si, &pi),
                   pi);
}

}  // namespace

std::string desktopUserSid() {
    Owned token;
    // Query access is enough to read the user SID from the shell's token.
    return openShellToken(TOKEN_QUERY, token) ? tokenUser(token.h) : "";
}

std::string ownSid() {
    Owned token;
    return OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token.h) ? tokenUser(token.h) : "";
}

bool runsElevated() {
    Owned token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token.h)) return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    // Where the system has no TokenElevation class the query fails, and the answer is false.
    return GetTokenInformation(token.h, TokenElevation, &elevation, sizeof elevation, &size) &&
           elevation.TokenIsElevated != 0;
}

bool startAsDesktopUser(wchar_t* commandLine, const wchar_t* folder, int show) {
    // The reduced token is tried only when the start with the shell's token fails.
    return startWithShellToken(commandLine, folder, show) ||
           startWithReducedToken(commandLine, folder, show);
}

}  // namespace platform
