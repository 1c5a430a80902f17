/*
 * Answers questions about the system. addMonitor fills the vector that monitors passes through
 * EnumDisplayMonitors. Processor data comes from GetSystemInfo, and the system and Windows folders
 * from their own calls. isAdministrator checks group membership and then the token's elevation
 * type. runsAsDesktopUser compares the shell owner's SID with this process's.
 */
#include <windows.h>

#include <cctype>
#include <cstring>

#include "platform/win32_host.h"
#include "platform/win32_user_start.h"

namespace platform {

namespace {

// The system's number of a monitor from its device name "\\.\DISPLAYn"; 0 when absent.
int displayNumber(const char* device) {
    // For "\\\\.\\DISPLAY2" the digits after DISPLAY give 2; a name without the word, or without
    // digits after it, gives 0.
    const char* digits = std::strstr(device, "DISPLAY");
    if (!digits) return 0;
    digits += 7;
    int number = 0;
    while (std::isdigit(static_cast<unsigned char>(*digits))) number = number * 10 + (*digits++ - '0');
    return number;
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    auto& monitors = *reinterpret_cast<std::vector<Monitor>*>(list);
    MONITORINFOEXA info{};
    info.cbSize = sizeof info;
    // A monitor whose data cannot be read is skipped, and the enumeration goes on.
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    Monitor m;
    m.left = info.rcMonitor.left;
    m.top = info.rcMonitor.top;
    // The right and bottom edges are exclusive, so a monitor from 0 to 1920 is 1920 wide.
    m.width = info.rcMonitor.right - info.rcMonitor.left;
    m.height = info.rcMonitor.bottom - info.rcMonitor.top;
    m.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    m.number = displayNumber(info.szDevice);
    // Without a number in the device name, the monitor's position in the list plus one is used.
    if (m.number == 0) m.number = static_cast<int>(monitors.size()) + 1;
    monitors.push_back(m);
    return TRUE;
}

}  // namespace

std::vector<Monitor> Win32Host::monitors() {
    std::vector<Monitor> list;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&list));
    return list;
}

SystemInfo Win32Host::systemInfo() {
    SYSTEM_INFO si{};
    GetSystemInfo(&si);
    SystemInfo info;
    info.processorArchitecture = si.wProcessorArchitecture;
    info.oemId = si.dwOemId;
    char dir[MAX_PATH];
    UINT n = GetSystemDirectoryA(dir, MAX_PATH);
    if (n > 0 && n < MAX_PATH) info.systemDirectory.assign(dir, n);
    return info;
}

std::string Win32Host::windowsDirectory() {
    char dir[MAX_PATH];
    UINT n = GetSystemWindowsDirectoryA(dir, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::string(dir, n) : std::string("C:\\WINDOWS");
}

bool Win32Host::isAdministrator() {
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID admins = nullptr;
    if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                  DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &admins))
        return false;
    BOOL member = FALSE;
    // A null token checks the calling thread's token, its impersonation token if it has one.
    if (!CheckTokenMembership(nullptr, admins, &member)) member = FALSE;
    FreeSid(admins);
    if (!member) return false;

    // A split token (user account control) counts only when elevated.
    HANDLE token = nullptr;
    // Membership is already confirmed, so an unreadable token still counts as administrator.
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return true;
    TOKEN_ELEVATION_TYPE type = TokenElevationTypeDefault;
    DWORD size = 0;
    // Only the filtered token of a split pair counts as limited; a default or full token keeps the
    // membership.
    bool limited = GetTokenInformation(token, TokenElevationType, &type, sizeof type, &size) &&
                   type == TokenElevationTypeLimited;
    CloseHandle(token);
    return !limited;
}

bool Win32Host::runsAsDesktopUser() {
    const std::string user = desktopUserSid();
    // An empty desktop SID, with no shell window, gives false even if ownSid would also be empty.
    return !user.empty() && user == ownSid();
}

}  // namespace platform
