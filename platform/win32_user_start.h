#pragma once
// Starting a program at the desktop user's level from a process that may be elevated.
#include <windows.h>

#include <string>

namespace platform {

// The account of the user at the desktop, the owner of the shell's process, as a SID text
// ("S-1-5-21-..."); "" with no shell window or when its token cannot be read.
std::string desktopUserSid();
// The account this process runs as, likewise.
std::string ownSid();

// Whether this process runs elevated; false where the system has no such notion.
bool runsElevated();

// Starts commandLine (modified in place, as CreateProcess may) in folder (null: the current
// one) with the rights of the user at the desktop: the shell's token where there is a shell
// window, otherwise this process's token without the Administrators group, its privileges
// and its high integrity level. False when neither could start it; it is never started
// with this process's own elevated token.
bool startAsDesktopUser(wchar_t* commandLine, const wchar_t* folder, int show);

}  // namespace platform
