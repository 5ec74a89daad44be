/*
 * Turns raw run counts into the one Summary shape that the reports read, by two routes. Summarize
 * takes a played tally and estimates each rate with an interval, from batch sums for payback and
 * hit rate and from per-spin squares for symbols. SummarizeExact takes counts held per state,
 * weights them by the chain's stationary distribution and gives zero-width intervals, putting the
 * sampling noise of a real run into the spread instead. Column names, listed wins and the rules'
 * table are shared, so rows from both routes line up.
 */
#include "tools/odds/odds_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/outcome.h"
#include "rules/payout.h"
#include "tools/odds/odds_chain.h"

namespace odds {

// Of the thousand cell values, how many give each symbol, with the symbol each column's
// mode forces: none, BonusMode's, and ChanceMode's 1, 2 and 4 (spin values a mod 20 of
// 0..2, 3..5 and 6..9).
static_assert(kValueRange == 1000, "the table counts cell values in thousandths");
// Each column picks the row of kCellSymbols for its forced symbol, and each cell value in that row
// adds one to the symbol it yields.
const std::array<std::array<int, 8>, kColumns> kTableThousandths = [] {
  constexpr std::array<int, kColumns> forced = {0, kBonusSymbol, 1, 2, 4};
  std::array<std::array<int, 8>, kColumns> table{};
  for (int c = 0; c < kColumns; ++c) {
    for (const std::int8_t symbol : kCellSymbols[forced[c]]) ++table[c][symbol];
  }
  return table;
}();

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x / n over batches, with the batch-means variance of a ratio estimator, scaled by
// `scale`.
Estimate Ratio(std::uint64_t x, std::uint64_t n, const BatchMoments& m, double scale) {
  Estimate e;
  if (n == 0) return e;
  const long double r = static_cast<long double>(x) / n;
  e.value = static_cast<double>(r * scale);
  // NaN marks a missing interval: HasInterval compares low with itself, which fails only for NaN.
  e.low = e.high = kNaN;
  if (m.batches < 2) return e;
  const long double b = m.batches;
  // The sum over batches of (x_i - r * n_i) squared, multiplied out so that three running sums
  // suffice. Batches (3, 10) and (5, 10) give r = 0.4 and 34 - 64 + 32 = 2, hence se = sqrt(2 * 2
  // / 1) / 20 = 0.1.
  long double ss = static_cast<long double>(m.xx) - 2 * r * static_cast<long double>(m.xn) +
                   r * r * static_cast<long double>(m.nn);
  if (ss < 0) ss = 0;  // rounding only
  const long double se = std::sqrt(ss * b / (b - 1)) / n;
  e.low = static_cast<double>((r - kZ95 * se) * scale);
  e.high = static_cast<double>((r + kZ95 * se) * scale);
  return e;
}

// The chance per cell of a symbol seen `cells` times over `spins` spins of nine cells;
// the spread comes from the per-spin counts, whose squares sum to `squared`.
Estimate PerCell(std::uint64_t cells, std::uint64_t squared, std::uint64_t spins) {
  Estimate e;
  // A column no spin fell into has measured nothing: no value, no interval.
  if (spins == 0) return Estimate{kNaN, kNaN, kNaN};
  const long double n = spins;
  const long double mean = cells / n;
  e.value = static_cast<double>(mean / 9);
  e.low = e.high = kNaN;
  if (spins < 2) return e;
  // The sample variance of the count per spin, not per cell, because the nine cells of one spin
  // need not be independent. Counts 1, 2, 3, 2 give mean 2 and (18 - 16) / 3. The divisor n - 1 is
  // why a single spin returns earlier.
  long double var = (squared - n * mean * mean) / (n - 1);
  if (var < 0) var = 0;
  const long double se = std::sqrt(var / n) / 9;
  e.low = static_cast<double>(mean / 9 - kZ95 * se);
  e.high = static_cast<double>(mean / 9 + kZ95 * se);
  return e;
}

// Both ratios fall back to 0 when their divisor is 0, so a run without spins or starts yields no
// NaN here.
ModeSummary Mode(const ModeTally& m, std::uint64_t spins, double rules_mean_length) {
  ModeSummary s;
  s.share = spins ? static_cast<double>(m.spins) / spins : 0;
  s.starts = m.starts;
  s.mean_length = m.starts ? static_cast<double>(m.run_spins) / m.starts : 0;
  s.rules_mean_length = rules_mean_length;
  return s;
}

const char* const kColumnNames[kColumns] = {"no mode", "BonusMode", "ChanceMode a%20 0-2",
                                            "ChanceMode a%20 3-5", "ChanceMode a%20 6-9"};
// Each value indexes the totals, so it must not exceed kMaxTotal, and it must appear once, since
// its count is subtracted from "other".
const int kListedWins[] = {0, 8, 10, 15, 20, 100, 200};

Estimate Exact(long double value) {
  const double v = static_cast<double>(value);
  return Estimate{v, v, v};
}

}  // namespace

// Needs lines above 0. A spin bets one credit per line, so payback is pay per spin scaled by 1 /
// lines: 1900 credits over 100 spins on 20 lines is 19 / 20 = 0.95.
Summary Summarize(const Tally& t, int lines, std::uint64_t seed) {
  Summary s;
  s.spins = t.spins;
  s.lines = lines;
  s.seed = seed;
  s.credits_bet = t.spins * static_cast<std::uint64_t>(lines);
  s.credits_paid = t.paid;
  s.payback = Ratio(t.paid, t.spins, t.paid_batches, 1.0 / lines);
  s.hit_rate = Ratio(t.hits, t.spins, t.hit_batches, 1.0);
  // BonusMode goes on with chance 19 in 20 at every draw, ChanceMode with 4 in 5,
  // starting spin included.
  s.bonus = Mode(t.bonus, t.spins, 19);
  // With chance p of going on at every draw, the mean length is p + p^2 + ... = p / (1 - p): 0.95
  // / 0.05 = 19 and 0.8 / 0.2 = 4.
  s.chance = Mode(t.chance, t.spins, 4);

  for (int c = 0; c < kColumns; ++c) {
    ColumnSummary& col = s.columns[c];
    col.name = kColumnNames[c];
    col.spins = t.column_spins[c];
    // Symbol 0 is left out, so symbol k sits in slot k - 1.
    for (int symbol = 1; symbol <= 7; ++symbol) {
      col.symbols[symbol - 1] =
          SymbolChance{symbol, kPayTable[symbol],
                       PerCell(t.cells[c][symbol], t.cells_squared[c][symbol], t.column_spins[c]),
                       kTableThousandths[c][symbol]};
    }
  }

  std::uint64_t other = t.spins;
  for (int total : kListedWins) {
    s.wins.push_back(WinRow{std::to_string(total), t.totals[total], 0});
    other -= t.totals[total];
  }
  s.wins.push_back(WinRow{"other", other, 0});
  for (WinRow& row : s.wins) row.share = t.spins ? static_cast<double>(row.count) / t.spins : 0;
  for (int total = 0; total <= kMaxTotal; ++total) {
    if (t.totals[total]) s.all_totals.emplace_back(total, t.totals[total]);
  }
  return s;
}

// The seed stays 0, as nothing is drawn at random.
Summary SummarizeExact(const ExactCounts& counts, std::uint64_t spins) {
  const StateVector pi = Stationary(counts);
  const LongRun pay = Analyse(counts, pi, PayFigure(counts));
  const LongRun hit = Analyse(counts, pi, HitFigure(counts));
  const long double d = static_cast<long double>(counts.milliseconds);
  const long double n = static_cast<long double>(spins);
  const int lines = counts.lines;
  // The long-run mean over states of a per-state sum over the milliseconds.
  const auto mean = [&](const auto& of_state) {
    long double m = 0;
    for (int s = 0; s < kStates; ++s)
      m += pi[s] * static_cast<long double>(of_state(counts.states[s]));
    return m / d;
  };
  // Each count is rounded on its own, so rows need not add up to the spins: shares 0.5, 0.25 and
  // 0.25 of 2 spins give 1, 1 and 1.
  const auto expected = [&](long double share) {
    return static_cast<std::uint64_t>(std::llround(static_cast<double>(share * n)));
  };

  Summary s;
  s.exact = true;
  s.spins = spins;
  s.lines = lines;
  s.credits_bet = spins * static_cast<std::uint64_t>(lines);
  s.credits_paid = expected(pay.mean);
  s.payback = Exact(pay.mean / lines);
  s.hit_rate = Exact(hit.mean);
  s.spread.pay_sd_per_credit = static_cast<double>(std::sqrt(pay.variance) / lines);
  s.spread.spins = spins;
  // Successive spins are linked through the state, so the error of a run's mean needs the
  // asymptotic variance; the one-spin variance above would ignore that link.
  s.spread.payback_se = static_cast<double>(std::sqrt(pay.asymptotic_variance / n) / lines);
  s.spread.hit_rate_se = static_cast<double>(std::sqrt(hit.asymptotic_variance / n));

  const auto mode = [&](int which, double rules_mean_length) {
    ModeSummary m;
    long double share = 0;
    for (int st = 0; st < kStates; ++st) share += (which ? ChanceOf(st) : BonusOf(st)) ? pi[st] : 0;
    const long double starts =
        mean([&](const StateCounts& c) { return which ? c.chance_starts : c.bonus_starts; });
    m.share = static_cast<double>(share);
    m.starts = expected(starts);
    // Both figures are per spin, so their ratio is spins per start: 0.19 / 0.01 = 19.
    m.mean_length = starts > 0 ? static_cast<double>(share / starts) : 0;
    m.rules_mean_length = rules_mean_length;
    return m;
  };
  s.bonus = mode(0, 19);
  s.chance = mode(1, 4);

  for (int c = 0; c < kColumns; ++c) {
    ColumnSummary& col = s.columns[c];
    col.name = kColumnNames[c];
    const long double share = mean([&](const StateCounts& st) { return st.column_spins[c]; });
    col.spins = expected(share);
    for (int symbol = 1; symbol <= 7; ++symbol) {
      // Averaged over all spins, not just this column's, hence the division by 9 * share below:
      // 0.18 cells at share 0.1 is a chance of 0.2.
      const long double cells = mean([&](const StateCounts& st) { return st.cells[c][symbol]; });
      col.symbols[symbol - 1] =
          SymbolChance{symbol, kPayTable[symbol],
                       share > 0 ? Exact(cells / (9 * share)) : Estimate{kNaN, kNaN, kNaN},
                       kTableThousandths[c][symbol]};
    }
  }

  long double other = 1;
  for (int total : kListedWins) {
    const long double share = mean([&](const StateCounts& st) { return st.totals[total]; });
    s.wins.push_back(WinRow{std::to_string(total), expected(share), static_cast<double>(share)});
    other -= share;
  }
  other = std::max(other, 0.0L);  // rounding only
  s.wins.push_back(WinRow{"other", expected(other), static_cast<double>(other)});
  for (int total = 0; total <= kMaxTotal; ++total) {
    const long double share = mean([&](const StateCounts& st) { return st.totals[total]; });
    // Tests the share, not the rounded count, so a rare total stays listed even when its expected
    // count is 0.
    if (share > 0) s.all_totals.emplace_back(total, expected(share));
  }
  return s;
}

}  // namespace odds
