#pragma once
// Counting every millisecond of the day from every state the outcome draw and the line
// evaluation read, in place of sampling. The draw re-seeds from the millisecond of the
// day, so a spin's outcome, its pay and the state it leaves are a function of that
// millisecond and of BonusMode, ChanceMode and CenterBias (with the lines bet fixed):
// 2 x 2 x 6 states. Counting every millisecond from each of them gives the transition
// counts of that chain and, per state, everything the report shows.

#include <array>
#include <cstdint>

#include "rules/outcome.h"
#include "tools/odds/odds_play.h"

namespace odds {

inline constexpr int kModeStates = 4;                    // BonusMode * 2 + ChanceMode
inline constexpr int kCentreLevels = kCenterBiasLevels;  // CenterBias 0..5
inline constexpr int kStates = kModeStates * kCentreLevels;

constexpr int StateOf(int bonus, int chance, int centre_bias) {
  return (bonus * 2 + chance) * kCentreLevels + centre_bias;
}
constexpr int BonusOf(int state) {
  return state / kCentreLevels / 2;
}
constexpr int ChanceOf(int state) {
  return state / kCentreLevels % 2;
}
constexpr int CentreBiasOf(int state) {
  return state % kCentreLevels;
}

// What the spins drawn from one state did, over all the milliseconds counted.
struct StateCounts {
  std::array<std::uint64_t, kStates> to{};       // milliseconds leading to each next state
  std::array<std::uint64_t, kStates> paid_to{};  // their pay, by next state
  std::array<std::uint64_t, kStates> hits_to{};  // those that paid anything, by next state
  std::uint64_t paid_squared = 0;                // sum of the squares of the pay
  std::uint64_t bonus_starts = 0, chance_starts = 0;
  std::array<std::uint64_t, kColumns> column_spins{};
  std::array<std::array<std::uint64_t, 8>, kColumns> cells{};  // by column and symbol 1..7
  std::array<std::uint64_t, kMaxTotal + 1> totals{};           // by total pay
  bool operator==(const StateCounts&) const = default;
};

struct ExactCounts {
  int lines = 0;
  std::uint64_t milliseconds = 0;  // counted from every state
  std::array<StateCounts, kStates> states{};
  bool operator==(const ExactCounts&) const = default;
};

// Counts the milliseconds [first, end) of the day from every state with `lines` lines
// bet, on `threads` threads; the counts do not depend on the thread count.
ExactCounts CountMilliseconds(int lines, std::uint32_t first, std::uint32_t end, int threads);

}  // namespace odds
