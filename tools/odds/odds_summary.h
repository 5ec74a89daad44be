#pragma once
// What a run's tally says: payback and hit rate with their 95 % confidence intervals,
// how much of the run the modes shaped and how long they lasted, the observed chance of
// each symbol per cell in each mode column beside the rules' table, and how often each
// win came.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/odds/odds_exact.h"
#include "tools/odds/odds_play.h"

namespace odds {

// The normal quantile of a two-sided 95 % interval.
inline constexpr double kZ95 = 1.959963984540054;

struct Estimate {
  double value = 0;          // NaN when there were no spins to measure it by
  double low = 0, high = 0;  // the 95 % confidence interval; NaN with too few spins
  bool HasInterval() const { return low == low; }
};

struct SymbolChance {
  int symbol = 0;
  int pays = 0;
  Estimate observed;  // chance per cell
  int table = 0;      // the rules' table, in thousandths
};

struct ColumnSummary {
  const char* name = "";
  std::uint64_t spins = 0;
  std::array<SymbolChance, 7> symbols{};
};

struct ModeSummary {
  double share = 0;  // of all spins, drawn with the mode in force
  std::uint64_t starts = 0;
  double mean_length = 0;  // spins drawn under the mode per start
  double rules_mean_length = 0;
};

struct WinRow {
  std::string label;
  std::uint64_t count = 0;
  double share = 0;
};

// What only counting every millisecond gives: how far one spin's pay strays, and the
// standard errors that a sampled run of `spins` spins has.
struct Spread {
  double pay_sd_per_credit = 0;
  std::uint64_t spins = 0;
  double payback_se = 0, hit_rate_se = 0;
};

// An exact summary has the same shape: its estimates are exact (an interval of no width,
// low = high = value), and its counts are those expected in `spins` spins, rounded.
struct Summary {
  bool exact = false;
  Spread spread;  // exact only
  std::uint64_t spins = 0;
  int lines = 0;
  std::uint64_t seed = 0;
  std::uint64_t credits_bet = 0, credits_paid = 0;
  Estimate payback, hit_rate;
  ModeSummary bonus, chance;
  std::array<ColumnSummary, kColumns> columns{};
  std::vector<WinRow> wins;                               // 0, 8, 10, 15, 20, 100, 200, other
  std::vector<std::pair<int, std::uint64_t>> all_totals;  // every total that came, in order
};

// The rules' table of symbol chances per cell, in thousandths, by column and symbol.
extern const std::array<std::array<int, 8>, kColumns> kTableThousandths;

Summary Summarize(const Tally& tally, int lines, std::uint64_t seed);
// The long run of the counted chain, with counts for a run of `spins` spins.
Summary SummarizeExact(const ExactCounts& counts, std::uint64_t spins);

}  // namespace odds
