#pragma once
// The pay lines and what they pay. Every count of lines in the game is the length of
// the table of lines, and every pay is read from the one pay table.

#include <array>
#include <cstdint>
#include <iterator>

// The pay lines in evaluation order: line n (1..kLineCount) is kPayLines[n - 1].
// Betting n lines means lines 1 to n.
struct PayLine {
  int cells[3];
};
inline constexpr PayLine kPayLines[] = {
    {{3, 4, 5}},  // 1 middle row
    {{0, 1, 2}},  // 2 top row
    {{6, 7, 8}},  // 3 bottom row
    {{0, 3, 6}},  // 4 left column
    {{1, 4, 7}},  // 5 middle column
    {{2, 5, 8}},  // 6 right column
    {{0, 4, 8}},  // 7 diagonal from the top left
    {{2, 4, 6}},  // 8 diagonal from the top right
};
inline constexpr std::int32_t kLineCount = static_cast<std::int32_t>(std::size(kPayLines));

// The symbols 1..7 of the strip; index 0 of every table by symbol is unused.
inline constexpr std::int32_t kSymbolCount = 7;

// What three equal symbols on a bet line pay, by symbol (entry 0 unused).
inline constexpr std::array<std::int32_t, kSymbolCount + 1> kPayTable = {0, 10,  8,  20,
                                                                         8, 100, 15, 200};
