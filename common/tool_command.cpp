/*
 * Appends the flags in a fixed order: " -8" when isSecondary holds for pid, then " -2", then "
 * -d".
 */
#include "common/tool_command.h"

#include "common/families.h"

std::string toolCommand(const char* program, long pid, bool secondDisplay, bool debug) {
    std::string command = program;
    if (isSecondary(pid))
        command += " -8";
    if (secondDisplay)
        command += " -2";
    if (debug)
        command += " -d";
    return command;
}
