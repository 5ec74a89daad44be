#pragma once
// Line evaluation and the count-out of a win: every bet line with three equal symbols
// pays the symbol's value from the pay table, and the total is counted into the
// credits one at a time on the count-out timer.

#include <array>
#include <cstdint>

#include "rules/game_state.h"

class Program;

// The pay lines in evaluation order: line n (1..8) is kPayLines[n - 1]. Betting n lines
// means lines 1 to n.
struct PayLine {
  int cells[3];
};
inline constexpr PayLine kPayLines[8] = {
    {{3, 4, 5}},  // 1 middle row
    {{0, 1, 2}},  // 2 top row
    {{6, 7, 8}},  // 3 bottom row
    {{0, 3, 6}},  // 4 left column
    {{1, 4, 7}},  // 5 middle column
    {{2, 5, 8}},  // 6 right column
    {{0, 4, 8}},  // 7 diagonal from the top left
    {{2, 4, 6}},  // 8 diagonal from the top right
};

// What three equal symbols on a bet line pay, by symbol 1..7 (entry 0 unused): the
// values FormCreate gives PayTable.
inline constexpr std::array<std::int32_t, 8> kPayTable = {0, 10, 8, 20, 8, 100, 15, 200};

// Intervals of the count-out timer and of the lamp chaser.
inline constexpr std::uint32_t kCountOutWinMs = 155;
inline constexpr std::uint32_t kCountOutFillMs = 10;  // New game's 50 starting credits
inline constexpr std::uint32_t kLampChaserMs = 60;

// The pay of line n with cells a, b, c (0 when not bet or not won); marks a won line
// and notes its fanfare class (symbols 3, 5 and 7; the last such line decides).
std::int32_t EvaluateLine(GameState& s, std::int32_t n, std::int32_t a, std::int32_t b,
                          std::int32_t c);
// Every line in order, summed, without the fanfare (EvaluateLines and the odds tool).
std::int32_t EvaluateAllLines(GameState& s);
// Every line in order; plays the fanfare to its end; returns the spin's total.
std::int32_t EvaluateLines(Program& p);
// Adds the total to the count-out and, when it is > 0, starts it and the lamp chaser
// (a count-out already running goes on in its rhythm).
void StartPayout(Program& p, std::int32_t total);
