#pragma once
// "touchcfg import": a settings file written to the controllers present, then to both
// long-press files, and the pointer when the file asks for it; what holds the values
// already is left alone.
#include <string>

#include "touchcfg/console.h"

namespace touchcfg {

struct ImportOptions {
    bool checkOnly = false;  // --check: validate, send nothing
    bool launcher = false;   // --launcher: have longtap.exe reinstall its hook
    bool force = false;      // --force: write also what holds the file's values already
};

ExitCode importSettings(const std::string& fileName, ImportOptions options, Console& console);

}  // namespace touchcfg
