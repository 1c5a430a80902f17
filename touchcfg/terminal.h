#pragma once
// The terminal as touchcfg sees it: the controllers of both families, the long-press
// delays of "c:\longtap.ini" and the pointer.
#include <string>

#include "common/exchange.h"
#include "touchcfg/settings_text.h"

namespace touchcfg {

extern const ExchangeStyle exchangeStyle;

// Binds the first member of the family that opens, as the manager tries them; its product
// identifier, or 0 with `result` the last member's failure.
long openFamily(Padlink& pl, int family, chkusbResult& result);

// Which product of each family opens (0: none); nothing is sent.
std::array<long, familyCount> probeFamilies(Padlink& pl);

// The delays the hook library reads, held to the manager's ranges.
LongPressDelays readDelays();

// Every controller read in full, the delays and the pointer.
TerminalState readTerminal(Padlink& pl);

// Why a family could not be bound, for the report.
std::string openFailure(chkusbResult result);

}  // namespace touchcfg
