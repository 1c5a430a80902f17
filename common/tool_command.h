#pragma once
// The command line of a tool started for one controller, by the manager's buttons and by
// the launcher on a long press: the same flags bind the same controller and display.
#include <string>

// The program and its first flag, then " -8" for the second family's controller, " -2" for
// the second display and " -d" for debug mode.
std::string toolCommand(const char* program, long pid, bool secondDisplay, bool debug);
