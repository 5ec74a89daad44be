#pragma once
// Small helpers of the rules' tests, which need nothing but the game state.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/random.h"
#include "rules/game_state.h"
#include "rules/pay_lines.h"

namespace rules_testing {

// A board of nine symbols, row by row.
inline GameState::Cells Board(std::initializer_list<int> symbols) {
  GameState::Cells cells{};
  int i = 0;
  for (int s : symbols) cells[i++] = s;
  return cells;
}

// The generator's seed after `draws` further draws from `seed`.
inline std::uint32_t SeedAfter(std::uint32_t seed, int draws) {
  for (int i = 0; i < draws; ++i) seed = plat::RandomGenerator::Step(seed);
  return seed;
}

// LineWon with the given lines won.
inline std::array<std::int32_t, kLineCount + 1> WonLines(std::initializer_list<int> lines) {
  std::array<std::int32_t, kLineCount + 1> won{};
  for (int n : lines) won[n] = 1;
  return won;
}

}  // namespace rules_testing
