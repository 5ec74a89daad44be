#pragma once
// A run's summary as text for a reader, or as JSON for a program. Both carry the same
// numbers and nothing that depends on how the run was played (threads, time taken).

#include <string>

#include "tools/odds/odds_summary.h"

namespace odds {

std::string TextReport(const Summary& s);
std::string JsonReport(const Summary& s);

}  // namespace odds
