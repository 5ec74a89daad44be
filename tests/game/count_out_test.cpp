#include <gtest/gtest.h>

#include <filesystem>

#include "rules/payout.h"
#include "tests/rules/line_cases.h"
#include "tests/rules/rule_checks.h"
#include "tests/support/game_fixture.h"

namespace {

using rules_testing::Board;
using rules_testing::SeedAfter;
using rules_testing::WonLines;
using testing_support::GameFixture;
using testing_support::kRulesGame;

// The window's evaluation of a spin plays the fanfare its lines call for to its end,
// with the won lines already marked when it sounds, and returns the win.
TEST(WinFanfare, PlayedToItsEndWithTheWonLinesMarked) {
  // The test data's fanfares: fan1.wav 2000 ms, fan2.wav 1500 ms.
  const auto sounds_of = [](Fanfare fanfare) {
    if (fanfare == Fanfare::kBig) return std::vector<std::string>{"fan1.wav"};
    if (fanfare == Fanfare::kBonus) return std::vector<std::string>{"fan2.wav"};
    return std::vector<std::string>{};
  };
  for (const rules_testing::LineCase& c : rules_testing::kLineCases) {
    SCOPED_TRACE(c.what);
    GameFixture g(kRulesGame);
    GameState& s = g.state();
    s.CellSymbol = c.board;
    s.BetLines = c.lines;
    s.FanfareKind = c.kind_before;

    std::int32_t total = -1;
    const std::int64_t before = g.sim.Now();
    g.Handle([&] { total = g.p().Form1->EvaluateLines(); });
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(s.LineWon, c.won);
    EXPECT_EQ(s.FanfareKind, c.kind);
    const std::vector<std::string> sounds = sounds_of(c.fanfare);
    EXPECT_EQ(g.SoundsSince(0), sounds);
    const std::int64_t fanfare_ms = sounds.empty() ? 0 : sounds[0] == "fan1.wav" ? 2000 : 1500;
    EXPECT_EQ(g.sim.Now() - before, fanfare_ms);
    if (!sounds.empty()) {
      EXPECT_EQ(g.heard[0].state.LineWon, c.won);
    }
  }
}

// The worked moment of the outcome draw's own tests.
constexpr plat::TimeOfDay kClockMoment{12, 34, 56, 789};

// The game's own draw re-seeds from the clock's UTC time of day, whatever the generator
// held before: the first spin of a program does not depend on FormCreate's draws.
TEST(OutcomeDraw, TheGameDrawsFromItsClock) {
  GameFixture g(kRulesGame);
  GameState& s = g.state();
  EXPECT_EQ(s.CellStripY, (GameState::Cells{64, 64, 448, 128, 128, 320, 192, 128, 192}));
  GameState::Cells first_board{};
  for (int i = 0; i < 9; ++i) first_board[i] = s.CellStripY[i] / 64;
  EXPECT_EQ(first_board, Board({1, 1, 7, 2, 2, 5, 3, 2, 3}));

  g.sim.SetTimeOfDay(kClockMoment);
  s.BetLines = 3;
  g.Handle([&] { g.form().StartSpin(); });
  EXPECT_EQ(s.CellSymbol, Board({3, 6, 7, 4, 6, 5, 1, 4, 5}));
  EXPECT_EQ(g.p().Random.RandSeed, SeedAfter(kClockMoment.MillisecondOfDay(), 14));
}

// A win of N credits on a game with 44 credits, line 2 won: N ticks of 155 ms, each
// taking the buttons, counting one credit in with the pay sound, then the closing tick
// with the end sound one interval after the last credit.
TEST(CountOut, TicksAndTiming) {
  for (const int n : {1, 15}) {
    SCOPED_TRACE(n);
    GameFixture g(kRulesGame);
    GameState& s = g.state();
    TForm1& f = g.form();
    s.Credits = 44;
    s.BetLines = 3;
    s.LineWon = WonLines({2});
    s.FanfareKind = 3;
    const std::int64_t t0 = g.sim.Now();
    g.Handle([&] { g.p().Form1->StartPayout(n); });
    EXPECT_EQ(s.PayoutPending, n);
    EXPECT_EQ(f.Timer_add.Interval(), 155u);
    EXPECT_EQ(f.Timer_lamp.Interval(), 60u);
    g.sim.Advance(154);
    EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(s.Credits, 44);

    g.sim.Advance(155 * n - 154);
    ASSERT_EQ(g.heard.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      const testing_support::StateAtSound& h = g.heard[k];
      EXPECT_EQ(h.name, "pay.wav");
      EXPECT_EQ(h.at, t0 + 155 * (k + 1));
      EXPECT_EQ(h.state.Credits, 44 + k + 1);   // counted in before the sound
      EXPECT_EQ(h.state.PayoutPending, n - k);  // taken off after it
    }
    EXPECT_TRUE(g.sim.sounds[0].async);
    EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(s.Credits, 44 + n);
    EXPECT_EQ(s.PayoutPending, 0);
    EXPECT_EQ(f.Timer_add.Interval(), 155u);

    g.sim.Advance(155);
    ASSERT_EQ(g.heard.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(g.heard[n].name, "payend.wav");
    EXPECT_EQ(g.heard[n].at, t0 + 155 * (n + 1));
    EXPECT_EQ(f.Timer_add.Interval(), 0u);
    EXPECT_EQ(f.Timer_lamp.Interval(), 0u);
    EXPECT_EQ(s.FanfareKind, 0);
    EXPECT_EQ(s.BetLines, 0);
    EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, true, true}));
    g.sim.Advance(1000);
    EXPECT_EQ(g.heard.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(s.Credits, 44 + n);
  }
}

TEST(CountOut, NoWinStartsNothing) {
  GameFixture g(kRulesGame);
  g.state().Credits = 3;
  g.Handle([&] { g.p().Form1->StartPayout(0); });
  EXPECT_EQ(g.state().PayoutPending, 0);
  EXPECT_EQ(g.form().Timer_add.Interval(), 0u);
  EXPECT_EQ(g.form().Timer_lamp.Interval(), 0u);
  g.sim.Advance(1000);
  EXPECT_TRUE(g.sim.sounds.empty());
}

// A spin can end while an earlier win is still being counted in (a bet and START in
// the moment before the first tick, or after the automatic bet stops): its win adds to
// what is pending, so no credit won is lost, and the count-out goes on in its rhythm.
TEST(CountOut, AWinWhileAnotherIsCountedAddsToIt) {
  GameFixture g(kRulesGame);
  GameState& s = g.state();
  s.Credits = 10;
  const std::int64_t t0 = g.sim.Now();
  g.Handle([&] { g.p().Form1->StartPayout(15); });
  g.sim.Advance(100);
  g.Handle([&] { g.p().Form1->StartPayout(0); });
  EXPECT_EQ(s.PayoutPending, 15);
  g.Handle([&] { g.p().Form1->StartPayout(8); });
  EXPECT_EQ(s.PayoutPending, 23);
  g.sim.Advance(155 * 24 - 100);
  EXPECT_EQ(s.Credits, 33);
  ASSERT_EQ(g.sim.sounds.size(), 24u);
  EXPECT_EQ(g.sim.sounds[0].at, t0 + 155);
  EXPECT_EQ(g.sim.sounds.back().name, "payend.wav");
  EXPECT_EQ(g.sim.sounds.back().at, t0 + 155 * 24);
}

// Kept as the game always played: in the moment between a win's start and its first
// tick the buttons are free, and a bet made then goes on (MAXBET betting line after
// line through the count-out), but the closing tick clears the bet as after a spin,
// without a spin and without giving the credits back.
TEST(CountOut, BetsMadeBeforeTheFirstTickAreClearedByTheLast) {
  struct Case {
    const char* what;
    bool maxbet;
    std::int32_t lines_bet, credits_after;
  };
  const Case cases[] = {
      {"MAXBET: eight lines bet, then cleared", true, 8, 20 - 8 + 15},
      {"BET: one line bet, then cleared", false, 1, 20 - 1 + 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture g(kRulesGame);
    GameState& s = g.state();
    s.Credits = 20;
    const GameState::Cells cells = s.CellSymbol;
    const std::int64_t t0 = g.sim.Now();
    g.Handle([&] { g.p().Form1->StartPayout(15); });
    g.sim.Advance(50);
    g.sim.Click(c.maxbet ? g.form().BitBtn1 : g.form().BitBtn2);
    // Just before the closing tick (15 credits, then one more interval) the lines are
    // still bet.
    g.sim.Advance(t0 + 155 * 16 - 1 - g.sim.Now());
    EXPECT_EQ(s.BetLines, c.lines_bet);
    g.sim.Advance(1 + 2000);
    EXPECT_EQ(s.BetLines, 0);
    EXPECT_EQ(s.Credits, c.credits_after);
    EXPECT_EQ(s.PayoutPending, 0);
    EXPECT_EQ(s.CellSymbol, cells);  // no spin
    EXPECT_EQ(g.form().Timer_maxbet.Interval(), 0u);
  }
}

TEST(CountOut, TheNewGameFill) {
  GameFixture g({.state_at_sounds = true});
  const std::int64_t t0 = g.sim.Now();
  g.sim.sounds.clear();  // the intro's fanfare
  ASSERT_TRUE(g.sim.Choose(g.form().gamestart));
  g.sim.Advance(10);
  EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(g.form().Timer_lamp.Interval(), 0u);  // no chaser for the fill
  g.sim.Advance(500);
  ASSERT_EQ(g.sim.sounds.size(), 51u);
  for (int k = 0; k < 50; ++k) {
    EXPECT_EQ(g.sim.sounds[k].name, "pay.wav");
    EXPECT_EQ(g.sim.sounds[k].at, t0 + 10 * (k + 1));
  }
  EXPECT_EQ(g.sim.sounds[50].name, "payend.wav");
  EXPECT_EQ(g.sim.sounds[50].at, t0 + 510);
  EXPECT_EQ(g.state().Credits, 50);
  EXPECT_EQ(g.state().PayoutPending, 0);
  EXPECT_EQ(g.form().Timer_add.Interval(), 0u);
  EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(g.state().BlinkPhase, 0);  // fifty toggles from 0
}

// The won-line markers' phase carries over from one count-out to the next.
TEST(CountOut, BlinkPhaseCarriesOver) {
  GameFixture g(kRulesGame);
  GameState& s = g.state();
  g.sim.sounds.clear();  // the intro's fanfare
  ASSERT_TRUE(g.sim.Choose(g.form().gamestart));
  g.sim.Advance(510);
  ASSERT_EQ(s.BlinkPhase, 0);
  s.LineWon = WonLines({2});
  g.Handle([&] { g.p().Form1->StartPayout(15); });
  g.sim.Advance(155 * 16);
  EXPECT_EQ(s.BlinkPhase, 1);
  // The first tick of the next count-out therefore draws the markers unlit.
  const std::size_t from = g.heard.size();
  g.Handle([&] { g.p().Form1->StartPayout(3); });
  g.sim.Advance(155 * 4);
  std::vector<int> phases;
  for (std::size_t i = from; i < g.heard.size(); ++i) {
    if (g.heard[i].name == "pay.wav") phases.push_back(g.heard[i].state.BlinkPhase);
  }
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(s.BlinkPhase, 0);  // the closing tick does not toggle it
}

TEST(CountOut, RaisesTheHiScoreOnlyPastIt) {
  struct Case {
    int credits, win, hiscore_after;
  };
  for (const Case c : {Case{995, 10, 1005}, Case{900, 10, 1000}, Case{990, 10, 1000}}) {
    GameFixture g(kRulesGame);
    GameState& s = g.state();
    ASSERT_EQ(s.HiScore, 1000);
    s.Credits = c.credits;
    g.Handle([&] { g.p().Form1->StartPayout(c.win); });
    g.sim.Advance(155 * (c.win + 1));
    EXPECT_EQ(s.Credits, c.credits + c.win);
    EXPECT_EQ(s.HiScore, c.hiscore_after);
    for (const testing_support::StateAtSound& h : g.heard) {
      EXPECT_EQ(h.state.HiScore, std::max(1000, h.state.Credits)) << c.credits;
    }
  }
}

TEST(CountOut, CountsTheSameWithoutItsSounds) {
  GameFixture g(kRulesGame);
  std::filesystem::remove(g.dir.File("pay.wav"));
  std::filesystem::remove(g.dir.File("payend.wav"));
  g.state().Credits = 20;
  const std::int64_t t0 = g.sim.Now();
  g.Handle([&] { g.p().Form1->StartPayout(5); });
  g.sim.Advance(155 * 6);
  ASSERT_EQ(g.sim.sounds.size(), 6u);
  for (const sim::SoundPlay& play : g.sim.sounds) EXPECT_FALSE(play.ok);
  EXPECT_EQ(g.sim.sounds.back().at, t0 + 155 * 6);
  EXPECT_EQ(g.state().Credits, 25);
  EXPECT_EQ(g.form().Timer_add.Interval(), 0u);
  EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, true, true}));
}

}  // namespace
