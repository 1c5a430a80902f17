#pragma once
// What differs between a terminal and a settings file: the values import would change.
// verify reports them; import leaves alone what has none.
#include <optional>
#include <string>
#include <vector>

#include "common/controller_settings.h"
#include "common/longpress_file.h"
#include "touchcfg/settings_file.h"
#include "touchcfg/settings_text.h"

namespace touchcfg {

struct Difference {
    std::string section;  // "first", "second" or "terminal"
    std::string key;      // the file's key, or the path of a long-press file
    std::string found;    // as the file would write them
    std::string wanted;
    bool numbers = true;  // found and wanted are numbers, JSON numbers too
};

// The values of a controller that differ from the file's: the file's values over the
// controller's, in the form the firmware keeps, against what it holds. A firmware without
// suspend mode keeps no suspend value, so none differs.
std::vector<Difference> controllerDifferences(int family, const FamilySection& section,
                                              const ControllerReading& reading);

// The delays import writes: the file's over the terminal's, and no Touch_to_Calibrate
// when a controller written to has none.
LongPressDelays wantedDelays(const TerminalSection& terminal, LongPressDelays current,
                             bool plainModel);
std::vector<Difference> delayDifferences(LongPressDelays found, LongPressDelays wanted);

// Whether the long-press file holds this line ("dly,dlz,pid1,pid2\n"), whatever its line end.
bool holdsLine(const std::string& path, const std::string& line);
// A long-press file that does not hold the line: found is its first line, or "missing".
Difference fileDifference(const std::string& path, const std::string& line);

// The pointer state the file names against the one the terminal is in.
std::optional<Difference> cursorDifference(const TerminalSection& terminal,
                                           const TerminalState& state);

// "[second] margin_left 55 -> 60".
std::string differenceText(const Difference& d);
// "compliant", or "drift: N values, first D1, D2, ...": as many as fit in 2,048 characters.
std::string driftLine(const std::vector<Difference>& differences);
// {"section":...,"key":...,"found":...,"wanted":...}
std::string differenceJson(const Difference& d);

}  // namespace touchcfg
