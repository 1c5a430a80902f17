#pragma once
// "touchcfg show": what the terminal holds, for a person to read.
#include <string>

#include "touchcfg/settings_text.h"

namespace touchcfg {

std::string showText(const TerminalState& state);
// The same values as one JSON object, keyed as the settings file keys them.
std::string showJson(const TerminalState& state);
// Where the pointer stands for whoever logs on: the recorded choice, the desktop user's own
// state and whether the two agree; null where there is no record or nobody is logged on.
std::string pointerJson(const TerminalState& state);

}  // namespace touchcfg
