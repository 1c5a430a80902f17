#pragma once
// The whole of a touchcfg run, from its arguments to its exit code.
#include <string>
#include <vector>

#include "touchcfg/console.h"

namespace touchcfg {

constexpr const char* logPath = "\\touchcfg.log";

// args without the program's name; commandLine is the raw line, for the log.
ExitCode runTouchcfg(const std::vector<std::string>& args, const std::string& commandLine,
                     Console& console);

}  // namespace touchcfg
