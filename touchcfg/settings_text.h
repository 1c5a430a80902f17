#pragma once
// The settings file as export writes it: every value of a terminal, each under a comment that
// names its range, so that an installer can edit it by hand.
#include <array>
#include <optional>
#include <string>

#include "common/controller_settings.h"
#include "common/longpress_file.h"
#include "touchcfg/settings_fields.h"

namespace touchcfg {

// What one family of a terminal holds, for the writer.
struct FamilyState {
    long pid = 0;  // 0: no controller of the family
    ControllerReading reading;
};

struct TerminalState {
    std::array<FamilyState, familyCount> family;
    LongPressDelays delays;
    // The pointer state that counts: the user's own, or, when touchcfg runs as another
    // account than the desktop user's, the recorded choice (without one the desktop user's).
    bool cursorHidden = false;
    bool asDesktopUser = true;
    std::optional<bool> recordedCursor;    // "pointer.txt"; none without a record
    std::optional<bool> userCursorHidden;  // the desktop user's; none with nobody logged on
    std::optional<bool> userMatches;       // user's state == recorded; none without both
};

// The last line of every export; a file without it was cut short.
constexpr const char* settingsEnd = "; end of settings";

// "3.9.5" for the digits "395"; "unknown" without a valid version reply.
std::string firmwareText(const ControllerReading& r);

// The settings file of a terminal, with a comment naming each value's range, ending in
// settingsEnd.
std::string settingsText(const TerminalState& state);

}  // namespace touchcfg
