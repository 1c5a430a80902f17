#pragma once
// "touchcfg verify": the terminal compared with a settings file; nothing is written.
#include <string>

#include "touchcfg/console.h"

namespace touchcfg {

// exitDone with "compliant", exitDrift with the drift line; nothing on standard error for
// either. Other outcomes as import has them.
ExitCode verifySettings(const std::string& fileName, Console& console);

}  // namespace touchcfg
