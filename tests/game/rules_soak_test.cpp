#include <gtest/gtest.h>

#include <random>

#include "rules/pay_lines.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// Thousands of bets, automatic bets, spins and count-outs in a random order and at
// random moments, with the state's invariants checked after every handler.
TEST(RulesSoak, InvariantsHoldAfterEveryHandler) {
  GameFixture g({.show = false, .play_buttons_ready = true});
  GameState& s = g.state();
  TForm1& f = g.form();
  std::mt19937 rng(20240611);
  int fills = 0, loads = 0;
  std::int64_t won = 0, loaded = 0;
  int spins_during_a_count_out = 0, real_spins = 0;
  int spins = 0, spins_with_a_win = 0, bonus_spins = 0, chance_spins = 0, handlers = 0;
  bool spun = false;

  std::size_t sounds_counted = 0;
  int bets_heard = 0;
  const auto bets = [&] {
    for (; sounds_counted < g.sim.sounds.size(); ++sounds_counted) {
      bets_heard += g.sim.sounds[sounds_counted].name == "bet.wav";
    }
    return bets_heard;
  };
  const auto check = [&](const char* after) {
    ++handlers;
    SCOPED_TRACE(after);
    const bool counting = f.Timer_add.Interval() != 0;
    const bool auto_betting = f.Timer_maxbet.Interval() != 0;
    ASSERT_GE(s.Credits, 0);
    ASSERT_GE(s.BetLines, 0);
    ASSERT_LE(s.BetLines, kLineCount);
    ASSERT_TRUE(s.PayoutPending <= 0 || counting) << s.PayoutPending;
    ASSERT_TRUE(s.FanfareKind == 0 || counting);
    ASSERT_GE(s.PayoutPending, 0);
    ASSERT_GE(s.HiScore, s.Credits);
    ASSERT_TRUE(s.BonusMode == 0 || s.BonusMode == 1);
    ASSERT_TRUE(s.ChanceMode == 0 || s.ChanceMode == 1);
    ASSERT_TRUE(s.BonusNoticeDelay >= 0 && s.BonusNoticeDelay <= 2) << s.BonusNoticeDelay;
    ASSERT_TRUE(s.CenterBias >= 0 && s.CenterBias <= 5);
    ASSERT_TRUE(s.FanfareKind >= 0 && s.FanfareKind <= 3);
    ASSERT_TRUE(s.BlinkPhase == 0 || s.BlinkPhase == 1);
    ASSERT_EQ(s.LineWon[0], 0);
    ASSERT_TRUE(f.Timer_maxbet.Interval() == 0 || f.Timer_maxbet.Interval() == 100);
    ASSERT_TRUE(f.Timer_lamp.Interval() == 0 || counting);
    if (spun) {
      for (int symbol : s.CellSymbol) ASSERT_TRUE(symbol >= 1 && symbol <= 7);
    }
    // No credit is made or lost: 50 per game, plus every win, less every line bet.
    ASSERT_EQ(s.Credits + s.PayoutPending, 50 * fills + won - bets() + loaded);
    // With neither timer running, the game is Ready (every button enabled) or over
    // (every button disabled, New game enabled).
    if (!counting && !auto_betting) {
      const bool over = f.gamestart.Enabled;
      const std::vector<bool> want(3, !over);
      ASSERT_EQ(g.PlayButtons(), want) << "credits " << s.Credits;
      if (over) {
        ASSERT_EQ(s.Credits, 0);
      }
    }
  };
  for (plat::TTimer* t : {&f.Timer_add, &f.Timer_maxbet}) {
    t->OnTimer = [t, inner = t->OnTimer, check] {
      inner();
      check(t->Name.c_str());
    };
  }

  ASSERT_TRUE(g.sim.Choose(f.gamestart));
  ++fills;
  for (int step = 0; step < 40000 && !HasFatalFailure(); ++step) {
    const int op = std::uniform_int_distribution<int>(0, 99)(rng);
    if (op < 25) {
      if (g.sim.Click(f.BitBtn2)) check("BET");
    } else if (op < 30) {
      if (g.sim.Click(f.BitBtn1)) check("MAXBET");
    } else if (op < 55) {
      g.sim.SetTimeOfDay(plat::TimeOfDay::FromMillisecondOfDay(
          std::uniform_int_distribution<std::uint32_t>(0, 86'399'999)(rng)));
      const bool any_line = s.BetLines > 0;
      const bool bonus = s.BonusMode, chance = s.ChanceMode, during_count_out = s.PayoutPending > 0;
      const std::int32_t pending_before = s.PayoutPending;
      if (!g.sim.Click(f.BitBtn3)) continue;
      ++real_spins;
      if (any_line) {
        spun = true;
        ++spins;
        bonus_spins += bonus;
        chance_spins += chance;
        spins_during_a_count_out += during_count_out;
        // The spin's win joins what was still pending.
        const std::int32_t total = s.PayoutPending - pending_before;
        spins_with_a_win += total > 0;
        won += total;
      }
      check("START");
    } else if (op < 98) {
      g.sim.Advance(std::uniform_int_distribution<int>(1, 400)(rng));
    } else if (op < 99) {
      // A score file with a few credits loaded while the game is Ready (Load's part of
      // the state), so that games also end.
      if (f.Timer_add.Interval() != 0 || f.Timer_maxbet.Interval() != 0 || f.gamestart.Enabled) {
        continue;
      }
      const int credits = std::uniform_int_distribution<int>(1, 3)(rng);
      g.Handle([&] {
        loaded += credits - s.Credits;
        s.Credits = credits;
      });
      ++loads;
      check("Load");
    } else if (f.gamestart.Enabled) {
      ASSERT_TRUE(g.sim.Choose(f.gamestart));
      ++fills;
      check("New game");
    }
  }
  // The run went through every part of the rules.
  EXPECT_GT(spins, 1000);
  EXPECT_GT(spins_with_a_win, 100);
  EXPECT_GT(bonus_spins, 20);
  EXPECT_GT(chance_spins, 20);
  EXPECT_GT(spins_during_a_count_out, 5);
  EXPECT_GT(real_spins, 10);
  EXPECT_GT(fills, 10);
  EXPECT_GT(loads, 10);
  EXPECT_GT(handlers, 20000);
}

}  // namespace
