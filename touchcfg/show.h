#pragma once
// "touchcfg show": what the terminal holds, for a person to read.
#include <string>

#include "touchcfg/settings_text.h"

namespace touchcfg {

std::string showText(const TerminalState& state);

}  // namespace touchcfg
