// The exact count against the game's own draw played state by state, its long run
// against the rules and against a long sampled run.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/random.h"
#include "rules/game_state.h"
#include "rules/outcome.h"
#include "rules/payout.h"
#include "tools/odds/odds_chain.h"
#include "tools/odds/odds_exact.h"
#include "tools/odds/odds_play.h"
#include "tools/odds/odds_report.h"
#include "tools/odds/odds_summary.h"

namespace {

// Every millisecond of [first, end) from every state, spin by spin through the draw and
// the line evaluation START uses.
odds::ExactCounts SpinBySpin(int lines, std::uint32_t first, std::uint32_t end) {
  odds::ExactCounts out;
  out.lines = lines;
  out.milliseconds = end - first;
  for (std::uint32_t ms = first; ms < end; ++ms) {
    for (int state = 0; state < odds::kStates; ++state) {
      GameState s;
      s.PayTable = kPayTable;
      s.BetLines = lines;
      s.BonusMode = odds::BonusOf(state);
      s.ChanceMode = odds::ChanceOf(state);
      s.CenterBias = odds::CentreBiasOf(state);
      plat::RandomGenerator random;
      OutcomeNotes notes;
      RollOutcome(s, random, plat::TimeOfDay::FromMillisecondOfDay(ms), &notes);
      const std::int32_t total = EvaluateAllLines(s);
      const int next = odds::StateOf(s.BonusMode, s.ChanceMode, s.CenterBias);
      odds::StateCounts& c = out.states[state];
      ++c.to[next];
      c.paid_to[next] += total;
      c.hits_to[next] += total > 0;
      c.paid_squared += static_cast<std::uint64_t>(total) * total;
      c.bonus_starts += notes.bonus_started;
      c.chance_starts += notes.chance_started;
      const odds::Column column =
          odds::ColumnOf(odds::BonusOf(state), odds::ChanceOf(state), notes.spin_value);
      ++c.column_spins[column];
      for (std::int32_t symbol : s.CellSymbol) ++c.cells[column][symbol];
      ++c.totals[total];
    }
  }
  return out;
}

// A minute at midnight, one in the afternoon and the day's last: the counts on one and
// on eight threads are the game's own, spin by spin.
TEST(ExactOdds, AShortenedDayIsTheGamesOwnDrawOnAnyThreads) {
  struct Span {
    std::uint32_t first, end;
  };
  for (const Span span : {Span{0, 60'000}, Span{45'296'789, 45'356'789},
                          Span{odds::kMillisecondsPerDay - 60'000, odds::kMillisecondsPerDay}}) {
    for (const int lines : {1, 3, 8}) {
      const odds::ExactCounts one = odds::CountMilliseconds(lines, span.first, span.end, 1);
      const odds::ExactCounts reference = SpinBySpin(lines, span.first, span.end);
      EXPECT_TRUE(one == reference) << "lines " << lines << " from " << span.first;
      for (int state = 0; state < odds::kStates; ++state) {
        EXPECT_EQ(one.states[state].to, reference.states[state].to) << state;
        EXPECT_EQ(one.states[state].paid_to, reference.states[state].paid_to) << state;
      }
      // Blocks of 2^18 ms: a count over several, split among threads.
      EXPECT_TRUE(odds::CountMilliseconds(lines, span.first, span.end, 8) == one);
    }
  }
  const odds::ExactCounts longer = odds::CountMilliseconds(8, 1'000'000, 2'000'000, 1);
  EXPECT_TRUE(odds::CountMilliseconds(8, 1'000'000, 2'000'000, 8) == longer);
  EXPECT_TRUE(odds::CountMilliseconds(8, 1'000'000, 2'000'000, 3) == longer);
}

// The whole day, counted once per number of lines for the tests below: ctest runs the
// suite as one test, in one process (tests/odds/CMakeLists.txt), so that the eight-line
// day is counted once rather than once a case.
const odds::ExactCounts& Day(int lines) {
  static std::array<std::unique_ptr<odds::ExactCounts>, 9> days;
  if (!days[lines]) {
    days[lines] = std::make_unique<odds::ExactCounts>(
        odds::CountMilliseconds(lines, 0, odds::kMillisecondsPerDay, 8));
  }
  return *days[lines];
}

TEST(ExactOddsOverTheDay, TheLongRunIsAStationaryDistribution) {
  const odds::ExactCounts& day = Day(8);
  const odds::StateVector pi = odds::Stationary(day);
  long double sum = 0;
  for (int s = 0; s < odds::kStates; ++s) {
    EXPECT_GT(pi[s], 0) << s;  // every state is reached
    sum += pi[s];
  }
  EXPECT_NEAR(static_cast<double>(sum), 1, 1e-15);
  for (int next = 0; next < odds::kStates; ++next) {
    long double in = 0;
    for (int s = 0; s < odds::kStates; ++s) {
      in += pi[s] * day.states[s].to[next] / static_cast<long double>(day.milliseconds);
    }
    EXPECT_NEAR(static_cast<double>(in), static_cast<double>(pi[next]), 1e-15) << next;
  }
}

// The rules: BonusMode goes on with 19 in 20 at every draw, the starting one included,
// ChanceMode with 4 in 5; BonusMode starts with BetLines in 160 on a spin without it.
// The generator's draws over the day hold these to a few parts in ten thousand.
TEST(ExactOddsOverTheDay, TheModesLastAsTheRulesSay) {
  for (const int lines : {1, 8}) {
    const odds::Summary s = odds::SummarizeExact(Day(lines), 10'000'000);
    EXPECT_NEAR(s.bonus.mean_length, 19, 0.01) << lines;
    EXPECT_NEAR(s.chance.mean_length, 4, 0.002) << lines;
    EXPECT_NEAR(s.bonus.share, 19.0 / (19.0 + 160.0 / lines), 0.002) << lines;
    double shares = 0;
    for (const odds::WinRow& w : s.wins) shares += w.share;
    EXPECT_NEAR(shares, 1, 1e-12);
    for (const odds::ColumnSummary& c : s.columns) {
      for (const odds::SymbolChance& sc : c.symbols) {
        EXPECT_NEAR(sc.observed.value, sc.table / 1000.0, 0.00001) << c.name << " " << sc.symbol;
        EXPECT_EQ(sc.observed.low, sc.observed.high);  // exact: an interval of no width
      }
    }
    if (lines == 1) {
      EXPECT_EQ(s.wins.back().share, 0);  // one line: no sum of wins
    }
  }
}

// A long sampled run lands within its own error of the exact long run, and the error it
// reports is the one the exact chain gives for its length.
TEST(ExactOddsOverTheDay, ALongSampledRunAgreesWithinItsError) {
  const std::uint64_t spins = 64 * odds::kChunkSpins;
  const odds::Summary exact = odds::SummarizeExact(Day(8), spins);
  const odds::Summary sampled =
      odds::Summarize(odds::Play(odds::PlayOptions{spins, 8, 7, 8}), 8, 7);
  const auto se = [](const odds::Estimate& e) { return (e.high - e.low) / 2 / 1.959963984540054; };
  EXPECT_LT(std::fabs(sampled.payback.value - exact.payback.value), 4 * se(sampled.payback));
  EXPECT_LT(std::fabs(sampled.hit_rate.value - exact.hit_rate.value), 4 * se(sampled.hit_rate));
  // The batch estimate of the error from 1024 batches is itself good to about 2 %.
  EXPECT_NEAR(se(sampled.payback) / exact.spread.payback_se, 1, 0.08);
  EXPECT_NEAR(se(sampled.hit_rate) / exact.spread.hit_rate_se, 1, 0.08);
  EXPECT_NEAR(sampled.bonus.share, exact.bonus.share, 0.008);
  EXPECT_NEAR(sampled.chance.share, exact.chance.share, 0.004);
}

TEST(ExactOddsOverTheDay, TheReportSaysItIsExact) {
  const odds::Summary s = odds::SummarizeExact(Day(8), 10'000'000);
  const std::string text = odds::TextReport(s);
  EXPECT_NE(text.find("ZANDORIK odds: exact"), std::string::npos) << text;
  EXPECT_NE(text.find("Payback   1.799431  exact"), std::string::npos) << text;
  EXPECT_NE(text.find("a sampled run of 10000000 spins has a standard error of"),
            std::string::npos);
  const std::string table = text.substr(text.find("Chance of each symbol"));
  EXPECT_EQ(table.find("±"), std::string::npos) << table;  // exact chances: no interval
  const std::string json = odds::JsonReport(s);
  EXPECT_NE(json.find("\"exact\": true"), std::string::npos);
  EXPECT_NE(json.find("\"seed\": null"), std::string::npos);
  EXPECT_NE(json.find("\"payback\": {\"value\": 1.79943"), std::string::npos) << json;
  EXPECT_NE(json.find("\"sampled_standard_error\": {\"spins\": 10000000"), std::string::npos);
}

// At the largest spin count the errors are tiny and the counts long: the errors still
// show their digits, and the starts column stays as wide as its counts under its head.
TEST(ExactOddsOverTheDay, TheLargestSpinCountShowsItsErrorsAndKeepsItsColumns) {
  const std::string text = odds::TextReport(odds::SummarizeExact(Day(1), odds::kMaxSpins));
  const std::size_t from = text.find("Spread");
  const std::string spread = text.substr(from, text.find("\n\n", from) - from);
  EXPECT_EQ(spread.find("0.000000"), std::string::npos) << spread;
  EXPECT_NE(spread.find("e-0"), std::string::npos) << spread;
  EXPECT_EQ(spread.back(), ')') << spread;  // the whole paragraph, to its last figure
  const std::size_t head = text.find("Modes");
  const std::string modes = text.substr(head, text.find("\n\n", head) - head);
  const std::size_t starts_end = modes.find("starts") + 6;
  for (const char* mode : {"BonusMode", "ChanceMode"}) {
    const std::size_t row = modes.find(mode);
    const std::size_t line_end = modes.find('\n', row);
    const std::string line =
        modes.substr(row - 2, line_end == std::string::npos ? line_end : line_end - row + 2);
    // "  BonusMode  10.61 % 64409381347867   19.00 spins": the count after the share's "% "
    // ends one column past its head, as at any count,
    const std::size_t count_start = line.find("% ") + 2;
    const std::size_t count_end = line.find_first_of(' ', line.find_first_not_of(' ', count_start));
    EXPECT_EQ(count_end, starts_end + 1) << modes;
    // and begins only after the share's head.
    EXPECT_GE(line.find_first_not_of(' ', count_start), modes.find("share of spins") + 14) << modes;
  }
}

}  // namespace
