/*
 * Trades credits for bet lines one for one, while CanBet holds.
 */
#include "rules/betting.h"

bool CanBet(const GameState& s) {
  return s.BetLines < kLineCount && s.Credits > 0;
}

std::int32_t TakeBet(GameState& s) {
  // Unchecked here, so call CanBet first.
  ++s.BetLines;
  --s.Credits;
  return s.BetLines;
}

void ClearBet(GameState& s) {
  s.BetLines = 0;
}
