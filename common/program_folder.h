#pragma once
// The kit's own files are found beside the running program, never by the system's search:
// a folder the user can write to (the current one, say) must not supply a program or a
// library that then runs with this program's rights.
#include <string>

#include "platform/host.h"

// The folder of the running program, without a trailing backslash ("C:\\Touch Kit").
std::string programFolder();
// The full path of a file beside the running program.
std::string besideProgram(const std::string& file);
// Starts a command whose first word names a program beside this one ("touchcal.exe -i"):
// by its full path, quoted, with the program's folder as its working folder.
bool startBeside(const std::string& command, int show,
                 platform::RunAs as = platform::RunAs::self);
