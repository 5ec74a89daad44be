#include <gtest/gtest.h>

#include "rules/outcome.h"
#include "tests/rules/rule_checks.h"

namespace {

using plat::RandomGenerator;
using plat::TimeOfDay;
using rules_testing::Board;
using rules_testing::SeedAfter;

constexpr TimeOfDay kWorkedMoment{12, 34, 56, 789};

int DrawsTaken(const TimeOfDay& t, const RandomGenerator& after) {
  for (int n = 0; n <= 30; ++n) {
    if (SeedAfter(t.MillisecondOfDay(), n) == after.RandSeed) return n;
  }
  return -1;
}

// The n-th draw (0-based) after re-seeding at t, of random(range).
int NthDraw(const TimeOfDay& t, int n, int range) {
  RandomGenerator r;
  r.RandSeed = SeedAfter(t.MillisecondOfDay(), n);
  return r.Random(range);
}

struct Modes {
  int bonus = 0;
  int chance = 0;
  int center_bias = 0;
  int bet_lines = 3;
};

struct Drawn {
  GameState state;
  int draws;
};

Drawn DrawAt(const TimeOfDay& t, const Modes& m, OutcomeNotes* notes = nullptr) {
  GameState s;
  s.BonusMode = m.bonus;
  s.ChanceMode = m.chance;
  s.CenterBias = m.center_bias;
  s.BetLines = m.bet_lines;
  RandomGenerator r;
  r.RandSeed = 0xDEADBEEF;  // whatever came before: the draw re-seeds first
  RollOutcome(s, r, t, notes);
  return {s, DrawsTaken(t, r)};
}

TEST(OutcomeDraw, TheWorkedDraw) {
  // The numbers themselves, in the order the draw takes them.
  const int ranges[] = {1000, 1000, 1000, 1000, 1000, 1000, 1000,
                        1000, 1000, 1000, 800,  800,  10,   10};
  const int values[] = {488, 270, 355, 23, 698, 456, 106, 502, 807, 83, 129, 773, 9, 9};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(NthDraw(kWorkedMoment, i, ranges[i]), values[i]) << i;

  OutcomeNotes notes;
  const Drawn d = DrawAt(kWorkedMoment, {}, &notes);
  EXPECT_EQ(d.state.CellSymbol, Board({3, 6, 7, 4, 6, 5, 1, 4, 5}));
  EXPECT_EQ(notes.spin_value, 488);
  EXPECT_FALSE(notes.bonus_started || notes.chance_started);
  EXPECT_EQ(d.draws, 14);  // a, nine cells, both start draws, c, the step draw
  EXPECT_EQ(d.state.BonusMode, 0);
  EXPECT_EQ(d.state.ChanceMode, 0);
  EXPECT_EQ(d.state.BonusNoticeDelay, 0);
  EXPECT_EQ(d.state.CenterBias, 0);
}

TEST(OutcomeDraw, TheWorkedMomentInEachMode) {
  struct Case {
    const char* what;
    Modes modes;
    GameState::Cells symbols;
    int draws;
  };
  // Cells 1, 3 and 4 have cell values 355, 698 and 456, in the forced part; a mod 20 is 8,
  // which makes ChanceMode force symbol 4. With both modes on, BonusMode's 3 wins.
  const Case cases[] = {
      {"bonus", {1, 0}, Board({3, 3, 7, 3, 3, 5, 1, 4, 5}), 13},  // a, cells, end draw, c, step
      {"chance",
       {0, 1},
       Board({3, 4, 7, 4, 4, 5, 1, 4, 5}),
       14},  // a, cells, bonus start, chance end, c, step
      {"both",
       {1, 1},
       Board({3, 3, 7, 3, 3, 5, 1, 4, 5}),
       14},  // a, cells, both end draws, c, step
  };
  for (const Case& c : cases) {
    const Drawn d = DrawAt(kWorkedMoment, c.modes);
    EXPECT_EQ(d.state.CellSymbol, c.symbols) << c.what;
    EXPECT_EQ(d.draws, c.draws) << c.what;
    // The end draws come out 3 (of 20) and 4 (of 5): neither mode ends.
    EXPECT_EQ(d.state.BonusMode, c.modes.bonus) << c.what;
    EXPECT_EQ(d.state.ChanceMode, c.modes.chance) << c.what;
  }
}

// Over many moments: with both modes on every forced cell shows 3; ChanceMode with a
// spin value that selects no symbol draws exactly the cells of no mode; ChanceMode with
// one forces the same symbol into every forced cell.
TEST(OutcomeDraw, ForcedCellsInEachMode) {
  int chance_without_symbol = 0;
  for (std::uint32_t ms = 1000; ms < 86'400'000u; ms += 86'399) {
    const TimeOfDay t = TimeOfDay::FromMillisecondOfDay(ms);
    const int a = NthDraw(t, 0, 1000);
    const GameState none = DrawAt(t, {0, 0}).state;
    const GameState chance = DrawAt(t, {0, 1}).state;
    const GameState both = DrawAt(t, {1, 1}).state;
    const int forced_symbol = ChanceSymbolOfSpinValue(a);
    if (forced_symbol == 0) ++chance_without_symbol;
    for (int cell = 0; cell < 9; ++cell) {
      const int b = NthDraw(t, 1 + cell, 1000);
      ASSERT_EQ(none.CellSymbol[cell], SymbolOfCellValue(b));
      if (IsForcedCellValue(b)) {
        EXPECT_EQ(both.CellSymbol[cell], 3) << ms << " cell " << cell;
        EXPECT_EQ(chance.CellSymbol[cell], forced_symbol ? forced_symbol : none.CellSymbol[cell]);
      } else {
        EXPECT_EQ(both.CellSymbol[cell], none.CellSymbol[cell]);
        EXPECT_EQ(chance.CellSymbol[cell], none.CellSymbol[cell]);
      }
    }
  }
  EXPECT_GT(chance_without_symbol, 300);  // about half of the thousand moments
}

TEST(OutcomeDraw, BandsAndSpinValues) {
  struct Band {
    int first, last, symbol;
  };
  const Band bands[] = {{0, 80, 7},    {81, 170, 5},  {171, 300, 3}, {301, 460, 6},
                        {461, 630, 1}, {631, 810, 4}, {811, 999, 2}};
  for (const Band& band : bands) {
    EXPECT_EQ(SymbolOfCellValue(band.first), band.symbol);
    EXPECT_EQ(SymbolOfCellValue(band.last), band.symbol);
  }
  int forced = 0;
  for (int b = 0; b < 1000; ++b) forced += IsForcedCellValue(b);
  EXPECT_EQ(forced, 450);
  EXPECT_FALSE(IsForcedCellValue(10));
  EXPECT_TRUE(IsForcedCellValue(11));
  EXPECT_TRUE(IsForcedCellValue(19));
  const int symbol_of_a_mod_20[20] = {1, 1, 1, 2, 2, 2, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int m = 0; m < 20; ++m) EXPECT_EQ(ChanceSymbolOfSpinValue(980 + m), symbol_of_a_mod_20[m]);
}

// The first moment of the day, from `from` on, whose draw with these modes has `ok`.
TimeOfDay FindMoment(const Modes& m, const std::function<bool(const Drawn&)>& ok,
                     std::uint32_t from = 0) {
  for (std::uint32_t ms = from; ms < 86'400'000u; ++ms) {
    const TimeOfDay t = TimeOfDay::FromMillisecondOfDay(ms);
    if (ok(DrawAt(t, m))) return t;
  }
  ADD_FAILURE() << "no such moment";
  return {};
}

TEST(OutcomeDraw, BonusModeStartsAndEnds) {
  // With eight lines the start draw (of 800) starts it below 40. Starting leaves the
  // notice delay at 2, since it counts down on the starting spin too.
  const Modes eight_lines{0, 0, 0, 8};
  const TimeOfDay starts =
      FindMoment(eight_lines, [](const Drawn& d) { return d.state.BonusMode == 1; });
  EXPECT_LT(NthDraw(starts, 10, 800), 40);
  EXPECT_EQ(DrawAt(starts, eight_lines).state.BonusNoticeDelay, 2);
  // With one line bet the same start draw starts it only below 5.
  EXPECT_EQ(DrawAt(starts, {0, 0, 0, 1}).state.BonusMode, NthDraw(starts, 10, 800) < 5);

  // Started and ended on one spin: the end draw (of 20) right after it was exactly 1.
  const TimeOfDay start_and_end = FindMoment(eight_lines, [](const Drawn& d) {
    return d.state.BonusMode == 0 && d.state.BonusNoticeDelay == 2;
  });
  EXPECT_LT(NthDraw(start_and_end, 10, 800), 40);
  EXPECT_EQ(NthDraw(start_and_end, 11, 20), 1);
  OutcomeNotes notes;
  EXPECT_EQ(DrawAt(start_and_end, eight_lines, &notes).state.ChanceMode, 0);
  EXPECT_TRUE(notes.bonus_started);
  EXPECT_FALSE(notes.chance_started);

  // The notice delay runs 2, 1, 0 over the following spins while the mode lasts.
  GameState s;
  s.BonusMode = 1;
  s.BonusNoticeDelay = 2;
  RandomGenerator r;
  RollOutcome(s, r, kWorkedMoment);
  EXPECT_EQ(s.BonusNoticeDelay, 1);
  RollOutcome(s, r, kWorkedMoment);
  EXPECT_EQ(s.BonusNoticeDelay, 0);
  RollOutcome(s, r, kWorkedMoment);
  EXPECT_EQ(s.BonusNoticeDelay, 0);
}

TEST(OutcomeDraw, ChanceModeStartsOnlyWithoutBonusMode) {
  // No bonus start (one line), then a chance start draw below 40 (of 800).
  const TimeOfDay t = FindMoment({0, 0, 0, 1}, [](const Drawn& d) { return d.state.ChanceMode; });
  EXPECT_GE(NthDraw(t, 10, 800), 5);
  EXPECT_LT(NthDraw(t, 11, 800), 40);
  // The same moment with BonusMode on takes no chance start draw at all.
  const Drawn with_bonus = DrawAt(t, {1, 0, 0, 1});
  EXPECT_EQ(with_bonus.state.ChanceMode, 0);
  EXPECT_EQ(with_bonus.draws, 13);  // a, nine cells, the bonus end draw, c, the step draw
  // Ending: the end draw (of 5) exactly 1, on the spin it started too.
  const TimeOfDay ends = FindMoment({0, 1, 0, 1}, [](const Drawn& d) {
    return d.state.ChanceMode == 0 && d.state.BonusMode == 0;
  });
  EXPECT_EQ(NthDraw(ends, 11, 5), 1);  // after a, nine cells and the bonus start draw
  // Started and ended on one spin: only the notes tell.
  const TimeOfDay flash = FindMoment({0, 0, 0, 1}, [](const Drawn& d) {
    return d.draws == 15 && d.state.ChanceMode == 0 && d.state.BonusNoticeDelay == 0;
  });
  OutcomeNotes notes;
  DrawAt(flash, {0, 0, 0, 1}, &notes);
  EXPECT_TRUE(notes.chance_started);
  EXPECT_FALSE(notes.bonus_started);
  EXPECT_LT(NthDraw(flash, 11, 800), 40);
  EXPECT_EQ(NthDraw(flash, 12, 5), 1);
}

// Copying: with c below CenterBias, cell i + 1 onto the centre, then cell j + 1 onto
// cell k + 1 (read after the first copy). Cell 0 never takes part. The moments are
// chosen without a mode starting, so c is the 13th draw.
TEST(OutcomeDraw, CentreCopying) {
  int copied = 0, not_copied = 0;
  for (std::uint32_t ms = 7; ms < 86'400'000u; ms += 28'807) {
    const TimeOfDay t = TimeOfDay::FromMillisecondOfDay(ms);
    const Drawn plain = DrawAt(t, {0, 0, 0, 1});
    if (plain.draws != 14) continue;  // a mode started: it took its end draw too
    const int c = NthDraw(t, 12, 10);
    for (int bias = 0; bias <= 5; ++bias) {
      const Drawn d = DrawAt(t, {0, 0, bias, 1});
      GameState::Cells expected = plain.state.CellSymbol;
      if (c < bias) {
        expected[4] = expected[NthDraw(t, 13, 8) + 1];
        const int symbol = expected[NthDraw(t, 14, 8) + 1];
        expected[NthDraw(t, 15, 8) + 1] = symbol;
        EXPECT_EQ(d.draws, 17);
        ++copied;
      } else {
        EXPECT_EQ(d.draws, 14);
        ++not_copied;
      }
      EXPECT_EQ(d.state.CellSymbol, expected) << ms << " bias " << bias;
      EXPECT_EQ(d.state.CellSymbol[0], plain.state.CellSymbol[0]);
    }
  }
  EXPECT_GT(copied, 300);
  EXPECT_GT(not_copied, 300);
}

TEST(OutcomeDraw, CenterBiasSteps) {
  // A moment whose step draw (the 14th, with no mode and no copying) is 2.
  const TimeOfDay t = FindMoment({0, 0, 0, 1}, [](const Drawn& d) {
    return d.state.CenterBias == 1 && d.draws == 14;  // no mode started
  });
  ASSERT_EQ(NthDraw(t, 13, 10), 2);
  for (int bias = 0; bias < 5; ++bias) {
    // With c at or above the level the step draw stays the 14th.
    if (NthDraw(t, 12, 10) < bias) continue;
    EXPECT_EQ(DrawAt(t, {0, 0, bias, 1}).state.CenterBias, bias + 1);
  }
  // Level 5 wraps to 0, not 6: find a moment that steps it without copying.
  const TimeOfDay wraps = FindMoment({0, 0, 5, 1}, [](const Drawn& d) {
    return d.state.CenterBias == 0 && d.draws == 14;  // no mode started, nothing copied
  });
  EXPECT_GE(NthDraw(wraps, 12, 10), 5);
  EXPECT_EQ(NthDraw(wraps, 13, 10), 2);
  // The worked moment's step draw is 9: the level stays.
  EXPECT_EQ(DrawAt(kWorkedMoment, {0, 0, 5, 3}).state.CenterBias, 5);
}

}  // namespace
