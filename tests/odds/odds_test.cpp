#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

#include "tests/support/test_files.h"
#include "tools/odds/odds_args.h"
#include "tools/odds/odds_play.h"
#include "tools/odds/odds_report.h"
#include "tools/odds/odds_summary.h"
#include "tools/odds/progress_bar.h"

namespace {

odds::Summary PlayRun(std::uint64_t spins, int lines, std::uint64_t seed, int threads) {
  const odds::Tally t = odds::Play(odds::PlayOptions{spins, lines, seed, threads});
  return odds::Summarize(t, lines, seed);
}

// The standard error behind a 95 % interval.
double StandardError(const odds::Estimate& e) {
  return (e.high - e.value) / 1.959963984540054;
}

// Every observed chance sits close to the rules' table: within four standard errors
// (the 35 values together stay inside that with a chance of about 99.8 %), and no more
// than a handful outside their own 95 % intervals (about 1.75 of 35 expected).
TEST(OddsTool, SymbolChancesMatchTheTable) {
  for (const int lines : {1, 8}) {
    const odds::Summary s = PlayRun(4'000'000, lines, 2024, 4);
    int outside = 0;
    for (const odds::ColumnSummary& column : s.columns) {
      ASSERT_GT(column.spins, 40'000u) << column.name;
      for (const odds::SymbolChance& c : column.symbols) {
        const double table = c.table / 1000.0;
        const double z = (c.observed.value - table) / StandardError(c.observed);
        EXPECT_LT(std::fabs(z), 4.0) << column.name << " symbol " << c.symbol << " lines " << lines;
        outside += table < c.observed.low || table > c.observed.high;
      }
    }
    EXPECT_LE(outside, 6) << "lines " << lines;
  }
}

// The modes as the rules make them: BonusMode goes on with 19 in 20 at every draw and
// starts with BetLines in 160 on a spin without it, so it shapes 19 / (19 + 160 / lines)
// of all spins; ChanceMode goes on with 4 in 5.
TEST(OddsTool, ModesAsTheRulesMakeThem) {
  for (const int lines : {1, 3, 8}) {
    const odds::Summary s = PlayRun(2'000'000, lines, 99, 4);
    EXPECT_NEAR(s.bonus.mean_length, 19, 0.6) << lines;
    EXPECT_NEAR(s.chance.mean_length, 4, 0.1) << lines;
    EXPECT_NEAR(s.bonus.share, 19.0 / (19.0 + 160.0 / lines), 0.01) << lines;
  }
}

TEST(OddsTool, TheSummaryAddsUp) {
  const odds::Summary s = PlayRun(300'000, 5, 3, 2);
  EXPECT_EQ(s.credits_bet, 1'500'000u);
  std::uint64_t spins = 0, paid = 0, paying = 0;
  for (const auto& [total, count] : s.all_totals) {
    spins += count;
    paid += total * count;
    paying += total > 0 ? count : 0;
  }
  EXPECT_EQ(spins, s.spins);
  EXPECT_EQ(paid, s.credits_paid);
  EXPECT_DOUBLE_EQ(s.hit_rate.value, static_cast<double>(paying) / s.spins);
  EXPECT_DOUBLE_EQ(s.payback.value, static_cast<double>(paid) / s.credits_bet);
  std::uint64_t rows = 0;
  for (const odds::WinRow& w : s.wins) rows += w.count;
  EXPECT_EQ(rows, s.spins);
  EXPECT_LT(s.payback.low, s.payback.value);
  EXPECT_GT(s.payback.high, s.payback.value);
  std::uint64_t column_spins = 0;
  for (const odds::ColumnSummary& c : s.columns) column_spins += c.spins;
  EXPECT_EQ(column_spins, s.spins);
}

// A run is a function of its seed, lines and spins: the thread count changes nothing,
// a partial last chunk included.
TEST(OddsTool, TheSameSeedGivesTheSameOutputOnAnyThreads) {
  const std::uint64_t spins = 5 * odds::kChunkSpins + 12'345;
  const std::string json = odds::JsonReport(PlayRun(spins, 3, 42, 1));
  const std::string text = odds::TextReport(PlayRun(spins, 3, 42, 1));
  EXPECT_EQ(odds::JsonReport(PlayRun(spins, 3, 42, 1)), json);
  for (const int threads : {2, 3, 8, 16}) {
    const odds::Summary s = PlayRun(spins, 3, 42, threads);
    EXPECT_EQ(odds::JsonReport(s), json) << threads;
    EXPECT_EQ(odds::TextReport(s), text) << threads;
  }
  EXPECT_NE(odds::JsonReport(PlayRun(spins, 3, 43, 1)), json);
}

// Runs of different seeds are independent samples: the paybacks of a dozen seeds spread
// as far as the standard error each run reports says they should. Their variance over
// the reported one is a chi-square of 11 degrees of freedom over 11, which lies between
// 0.28 and 2.84 with a chance of 99.8 %. (Streams that overlap, as seeds s and s + 1 once
// did, give nearly the same payback for every seed, thousands of times too close.)
TEST(OddsTool, PaybacksOfDifferentSeedsSpreadAsTheirStandardErrorSays) {
  constexpr int kSeeds = 12;
  std::vector<double> paybacks;
  double reported_variance = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const odds::Summary s = PlayRun(16 * odds::kChunkSpins, 1, seed, 4);
    paybacks.push_back(s.payback.value);
    reported_variance += std::pow(StandardError(s.payback), 2) / kSeeds;
  }
  const double mean = std::accumulate(paybacks.begin(), paybacks.end(), 0.0) / kSeeds;
  double spread = 0;
  for (const double p : paybacks) spread += (p - mean) * (p - mean) / (kSeeds - 1);
  const double ratio = spread / reported_variance;
  EXPECT_GT(ratio, 0.28);
  EXPECT_LT(ratio, 2.84);
}

TEST(OddsTool, ArgumentsThatMakeSense) {
  const odds::ParsedArgs a = odds::ParseArgs(
      {"--lines=3", "-n", "500", "--seed", "9", "-j", "2", "--json", "--no-progress"});
  ASSERT_TRUE(a.line) << a.error;
  EXPECT_EQ(a.line->play.lines, 3);
  EXPECT_EQ(a.line->play.spins, 500u);
  EXPECT_EQ(a.line->play.seed, 9u);
  EXPECT_EQ(a.line->play.threads, 2);
  EXPECT_TRUE(a.line->json);
  EXPECT_FALSE(a.line->progress);
  const odds::ParsedArgs defaults = odds::ParseArgs({});
  ASSERT_TRUE(defaults.line);
  EXPECT_EQ(defaults.line->play.lines, 1);
  EXPECT_EQ(defaults.line->play.spins, 1'000'000u);
  EXPECT_FALSE(defaults.line->json);
  EXPECT_FALSE(defaults.line->exact);
  // The exact run's standard error is for 10^7 spins unless told.
  const odds::ParsedArgs exact = odds::ParseArgs({"--exact", "-l", "8"});
  ASSERT_TRUE(exact.line) << exact.error;
  EXPECT_TRUE(exact.line->exact);
  EXPECT_EQ(exact.line->play.spins, 10'000'000u);
  const odds::ParsedArgs most = odds::ParseArgs({"-x", "--spins=11529215046068469"});
  ASSERT_TRUE(most.line) << most.error;
  EXPECT_EQ(most.line->play.spins, odds::kMaxSpins);
}

TEST(OddsTool, BadArgumentsSayWhatIsWrong) {
  const std::string kSpins =
      "--spins needs a whole number of spins from 1 to 11529215046068469, not ";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--lines", "0"}, "--lines needs a whole number from 1 to 8, not \"0\""},
      {{"--lines", "9"}, "--lines needs a whole number from 1 to 8, not \"9\""},
      {{"--lines=-1"}, "--lines needs a whole number from 1 to 8, not \"-1\""},
      {{"--spins", "ten"}, kSpins + "\"ten\""},
      {{"--spins", "12x"}, kSpins + "\"12x\""},
      {{"--spins", "0"}, kSpins + "\"0\""},
      {{"--spins", "99999999999999999999"}, kSpins + "\"99999999999999999999\""},
      // Counts whose pay would overflow the sums (and, from 18446744073709486081, the
      // count of chunks): refused, not played as none.
      {{"--spins", "11529215046068470"}, kSpins + "\"11529215046068470\""},
      {{"--spins", "18446744073709486081"}, kSpins + "\"18446744073709486081\""},
      {{"--spins", "18446744073709551615"}, kSpins + "\"18446744073709551615\""},
      {{"--exact", "--seed", "3"}, "--seed does not go with --exact, which draws no times of day"},
      {{"-s", "3", "-x"}, "--seed does not go with --exact, which draws no times of day"},
      {{"--spins"}, "--spins needs a value"},
      {{"--threads", "0"}, "--threads needs a whole number from 1 to 256, not \"0\""},
      {{"--seed", "1.5"},
       "--seed needs a whole number from 0 to 18446744073709551615, not \"1.5\""},
      {{"--fast"}, "unknown argument \"--fast\""},
      {{"--json=yes"}, "unknown argument \"--json=yes\""},
      {{"100"}, "unknown argument \"100\""},
  };
  for (const Case& c : cases) {
    const odds::ParsedArgs a = odds::ParseArgs(c.args);
    EXPECT_FALSE(a.line) << c.args[0];
    EXPECT_EQ(a.error, c.message);
  }
}

std::string Written(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(OddsTool, TheProgressBar) {
  using std::chrono::milliseconds;
  std::FILE* shown = std::tmpfile();
  {
    odds::ProgressBar bar(200, shown, true, milliseconds(0));
    bar.Update(50);
    bar.Update(60);  // within a tenth of a second: not drawn again
  }                  // wiped when it goes
  EXPECT_EQ(Written(shown).rfind("\r[#######.......................]  25 %", 0), 0u)
      << Written(shown);
  EXPECT_EQ(Written(shown).find(" 30 %"), std::string::npos);
  EXPECT_EQ(Written(shown).substr(Written(shown).size() - 4), "\r\033[K");
  std::fclose(shown);

  // Not on a terminal, and not before a run has taken its moment.
  for (const auto& [enabled, after] :
       {std::pair{false, milliseconds(0)}, std::pair{true, milliseconds(60'000)}}) {
    std::FILE* quiet = std::tmpfile();
    {
      odds::ProgressBar bar(200, quiet, enabled, after);
      bar.Update(50);
    }
    EXPECT_EQ(Written(quiet), "");
    std::fclose(quiet);
  }
}

struct ToolRun {
  int exit_code;
  std::string out, err;
};

ToolRun RunTool(const std::string& args) {
  testing_support::TempDir dir;
  const std::string command = std::string(ZANDORIK_ODDS_EXE) + " " + args + " >" + dir.File("out") +
                              " 2>" + dir.File("err");
  const int status = std::system(command.c_str());
  const auto text = [](const std::vector<std::uint8_t>& b) {
    return std::string(b.begin(), b.end());
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          text(testing_support::ReadBytes(dir.File("out"))),
          text(testing_support::ReadBytes(dir.File("err")))};
}

TEST(OddsTool, TheProgramExitsWith2OnBadArguments) {
  for (const char* args : {"--lines 0", "--lines 9", "--spins many", "--spins",
                           "--spins 18446744073709551615", "--exact --seed 2"}) {
    const ToolRun r = RunTool(args);
    EXPECT_EQ(r.exit_code, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(r.err.rfind("zandorik-odds: --", 0), 0u) << r.err;
  }
}

TEST(OddsTool, TheProgramPrintsItsReport) {
  const ToolRun text = RunTool("--lines 2 --spins 20000 --seed 5");
  EXPECT_EQ(text.exit_code, 0);
  EXPECT_EQ(text.err, "");  // no progress bar when stderr is not a terminal
  EXPECT_EQ(text.out, odds::TextReport(PlayRun(20'000, 2, 5, 1)));
  const ToolRun json = RunTool("--lines 2 --spins 20000 --seed 5 --json --threads 3");
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_EQ(json.out, odds::JsonReport(PlayRun(20'000, 2, 5, 1)));
  const ToolRun help = RunTool("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.out, odds::Usage());
}

// A report that cannot be written says why, and the exit code says it failed.
TEST(OddsTool, AWriteErrorIsNamed) {
  testing_support::TempDir dir;
  for (const char* args : {"--spins 1000", "--help"}) {
    const std::string command =
        std::string(ZANDORIK_ODDS_EXE) + " " + args + " >/dev/full 2>" + dir.File("err");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << args;
    const std::vector<std::uint8_t> err = testing_support::ReadBytes(dir.File("err"));
    EXPECT_EQ(std::string(err.begin(), err.end()),
              "zandorik-odds: standard output: No space left on device\n")
        << args;
  }
}

// Columns no spin fell into measured nothing: no value, no interval, no flag.
TEST(OddsTool, EmptyColumnsShowNoIntervalAndNoFlag) {
  const odds::Summary s = PlayRun(1, 8, 1, 1);
  const std::string text = odds::TextReport(s);
  int empty = 0;
  for (const odds::ColumnSummary& c : s.columns) {
    if (c.spins > 0) continue;
    ++empty;
    for (const odds::SymbolChance& sc : c.symbols) EXPECT_FALSE(sc.observed.HasInterval());
  }
  EXPECT_EQ(empty, 4);
  EXPECT_EQ(text.find('*'), std::string::npos) << text;
  EXPECT_EQ(text.find("±0.00"), std::string::npos) << text;
  EXPECT_NE(text.find("- [98]"), std::string::npos) << text;
  EXPECT_NE(odds::JsonReport(s).find("{\"value\": null, \"ci95\": [null, null]}"),
            std::string::npos);
}

}  // namespace
