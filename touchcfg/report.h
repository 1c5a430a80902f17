#pragma once
// "--report FILE": each run's output appended to FILE as well, for a caller that cannot
// redirect standard output and error (an installer's custom action runs no shell).
#include <string>
#include <vector>

#include "touchcfg/console.h"

namespace touchcfg {

// Runs touchcfg with args; when "--report FILE" stands anywhere among them, it is taken out
// and FILE gets the run appended: a line with its start time and commandLine, the lines of
// standard output, then those of standard error, then "exit CODE". A report that cannot be
// written is said on standard error and turns exit 0 into 4.
ExitCode runReported(std::vector<std::string> args, const std::string& commandLine,
                     Console& console);

}  // namespace touchcfg
