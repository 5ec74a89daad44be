#pragma once
// Line evaluation and the count-out of a win.

#include <cstdint>

#include "rules/game_state.h"

class Program;

// The pay lines in evaluation order: line n (1..8) is kPayLines[n - 1].
struct PayLine {
  int cells[3];
};
inline constexpr PayLine kPayLines[8] = {
    {{3, 4, 5}}, {{0, 1, 2}}, {{6, 7, 8}}, {{0, 3, 6}},
    {{1, 4, 7}}, {{2, 5, 8}}, {{0, 4, 8}}, {{2, 4, 6}},
};

// The pay of line n with cells a, b, c (0 when not bet or not won); marks a won line
// and notes its fanfare class.
std::int32_t EvaluateLine(GameState& s, std::int32_t n, std::int32_t a, std::int32_t b,
                          std::int32_t c);
// Every line in order, summed, without the fanfare (for the odds tool).
std::int32_t EvaluateAllLines(GameState& s);
// Every line in order; plays the fanfare to its end; returns the spin's total.
std::int32_t EvaluateLines(Program& p);
// Hands the total to the count-out (and starts it and the lamp chaser when > 0).
void StartPayout(Program& p, std::int32_t total);
