#pragma once
// Starting a program at the desktop user's level from a process that may be elevated.
#include <windows.h>

namespace platform {

// Whether this process runs elevated; false where the system has no such notion.
bool runsElevated();

// Starts commandLine (modified in place, as CreateProcess may) in folder (null: the current
// one) with the rights of the user at the desktop: the shell's token where there is a shell
// window, otherwise this process's token without the Administrators group, its privileges
// and its high integrity level. False when neither could start it; it is never started
// with this process's own elevated token.
bool startAsDesktopUser(wchar_t* commandLine, const wchar_t* folder, int show);

}  // namespace platform
