#pragma once
// Betting: BET adds one line, MAXBET bets line after line on its timer; lines are bet
// in their numbered order and each takes its credit at once. A bet is never refunded:
// the only way back to no lines is ClearBet after a spin or at the end of a count-out.

#include <cstdint>

#include "rules/game_state.h"

// Whether another line can be bet: fewer than every line bet, and a credit to pay it.
bool CanBet(const GameState& s);
// Takes one bet that CanBet allowed: the next line and its credit. Returns the line now
// bet, for its marker.
std::int32_t TakeBet(GameState& s);
// No lines bet; no credit is returned.
void ClearBet(GameState& s);
