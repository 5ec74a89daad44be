#pragma once
// Line evaluation and the count-out of a win: every bet line with three equal symbols
// pays the symbol's value from the pay table, and the total is counted into the
// credits one at a time, a credit a tick of the count-out timer.

#include <cstdint>

#include "rules/game_state.h"
#include "rules/pay_lines.h"

// The fanfare a spin's won lines call for, played to its end before the count-out.
enum class Fanfare : std::uint8_t { kNone, kBonus, kBig };

struct LinesResult {
  std::int32_t total = 0;  // the spin's win
  Fanfare fanfare = Fanfare::kNone;
};

// The pay of line n with cells a, b, c (0 when not bet or not won); marks a won line
// and notes its fanfare class (symbols 3, 5 and 7; the last such line decides).
std::int32_t EvaluateLine(GameState& s, std::int32_t n, std::int32_t a, std::int32_t b,
                          std::int32_t c);
// Every line in order, summed (the odds tool plays millions of spins through here).
std::int32_t EvaluateAllLines(GameState& s);
// Every line in order, with the fanfare the spin calls for.
LinesResult EvaluateLines(GameState& s);
// The fanfare of a fanfare class: symbol 3 has its own, 5 and 7 share the big one.
Fanfare FanfareOfKind(std::int32_t fanfare_kind);

// Adds a win to whatever is still being counted in. Returns whether there was a win,
// that is whether the count-out and the lamp chaser are to run.
bool AddWin(GameState& s, std::int32_t total);

// What a tick of the count-out does, in two steps around its pay sound.
// Whether a credit is still to come: otherwise the tick is the closing one.
bool CreditPending(const GameState& s);
// One credit into Credits (and HiScore, when passed), and the markers' blink phase
// turned over. Comes before the pay sound.
void CountInCredit(GameState& s);
// The credit counted in taken off what is pending. Comes after the pay sound.
void TakeOffCountedCredit(GameState& s);
// The closing tick: no fanfare any more, and the bet cleared.
void EndCountOut(GameState& s);

// Only a spin on the last credits that won nothing ends the game: a win leaves
// PayoutPending above 0, and its count-out brings the credits back.
bool GameIsOver(const GameState& s);
