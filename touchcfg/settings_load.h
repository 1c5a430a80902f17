#pragma once
// A settings file read and checked against the controllers present: where import and
// verify begin.
#include <array>
#include <string>
#include <vector>

#include "common/exchange.h"
#include "touchcfg/console.h"
#include "touchcfg/settings_file.h"

namespace touchcfg {

struct LoadedSettings {
    SettingsFile file;
    std::vector<Problem> warnings;
    std::array<long, familyCount> present{};  // the product that opens in each family, or 0
};

// exitDone with `out` filled; exitBadFile after one error line per problem, for a file that
// cannot be read, is cut short, has a problem or lacks the section of a controller present.
ExitCode loadSettings(const std::string& fileName, Padlink& pl, LoadedSettings& out,
                      Console& console);

}  // namespace touchcfg
