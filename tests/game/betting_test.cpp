#include <gtest/gtest.h>

#include <filesystem>

#include "rules/betting.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;
using testing_support::kRulesGame;

// bet.wav lasts 120 ms in the test data and plays synchronously.
constexpr int kBetSoundMs = 120;

TEST(Betting, ABetTakesItsCreditAfterItsSound) {
  GameFixture g(kRulesGame);
  g.state().Credits = 5;
  const std::int64_t before = g.sim.Now();
  ASSERT_TRUE(g.sim.Click(g.form().BitBtn2));
  ASSERT_EQ(g.heard.size(), 1u);
  EXPECT_EQ(g.heard[0].name, "bet.wav");
  EXPECT_FALSE(g.sim.sounds[0].async);
  // While the sound plays, the line is not yet bet and the credit not yet taken.
  EXPECT_EQ(g.heard[0].state.BetLines, 0);
  EXPECT_EQ(g.heard[0].state.Credits, 5);
  EXPECT_EQ(g.sim.Now() - before, kBetSoundMs);
  EXPECT_EQ(g.state().BetLines, 1);
  EXPECT_EQ(g.state().Credits, 4);

  ASSERT_TRUE(g.sim.Click(g.form().BitBtn2));
  EXPECT_EQ(g.state().BetLines, 2);
  EXPECT_EQ(g.state().Credits, 3);
}

TEST(Betting, NoBetWithEightLinesOrNoCredits) {
  struct Case {
    int lines, credits;
  };
  for (const Case c : {Case{8, 5}, Case{8, 0}, Case{3, 0}}) {
    GameFixture g(kRulesGame);
    g.state().BetLines = c.lines;
    g.state().Credits = c.credits;
    const std::int64_t before = g.sim.Now();
    ASSERT_TRUE(g.sim.Click(g.form().BitBtn2));
    EXPECT_TRUE(g.sim.sounds.empty()) << c.lines << " lines, " << c.credits << " credits";
    EXPECT_EQ(g.sim.Now(), before);
    EXPECT_EQ(g.state().BetLines, c.lines);
    EXPECT_EQ(g.state().Credits, c.credits);
  }
}

TEST(Betting, ABetWorksWithoutItsSound) {
  GameFixture g(kRulesGame);
  std::filesystem::remove(g.dir.File("bet.wav"));
  g.state().Credits = 2;
  ASSERT_TRUE(g.sim.Click(g.form().BitBtn2));
  EXPECT_FALSE(g.sim.sounds.at(0).ok);
  EXPECT_EQ(g.state().BetLines, 1);
  EXPECT_EQ(g.state().Credits, 1);
}

// The automatic bet: one line per tick until a tick finds eight lines or no credits,
// which stops it and gives BET and START back. MAXBET itself stays enabled throughout.
struct AutoBetCase {
  int lines, credits;
  int bets;  // lines the automatic bet adds
};

class AutomaticBet : public testing::TestWithParam<AutoBetCase> {};

TEST_P(AutomaticBet, BetsUntilEightLinesOrNoCredits) {
  const AutoBetCase c = GetParam();
  GameFixture g(kRulesGame);
  TForm1& f = g.form();
  g.state().BetLines = c.lines;
  g.state().Credits = c.credits;
  const std::int64_t pressed = g.sim.Now();
  ASSERT_TRUE(g.sim.Click(f.BitBtn1));
  EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(f.Timer_maxbet.Interval(), 100u);
  EXPECT_TRUE(g.sim.sounds.empty());  // MAXBET takes no bet itself

  // The first tick comes 100 ms after the press. Each bet then holds the game for its
  // 120 ms sound, during which the next tick falls due; it comes as soon as the sound
  // has ended, so the bets follow each other back to back.
  for (int k = 0; k < c.bets; ++k) {
    const std::int64_t at = pressed + 100 + kBetSoundMs * k;
    g.sim.Advance(at - g.sim.Now());
    ASSERT_EQ(g.sim.sounds.size(), static_cast<std::size_t>(k + 1)) << "bet " << k;
    EXPECT_EQ(g.sim.sounds[k].at, at);
    EXPECT_EQ(g.state().BetLines, c.lines + k + 1);
    EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, false, false}));
  }
  const std::int64_t expected_at = pressed + 100 + kBetSoundMs * c.bets;
  // The tick that finds nothing to bet is due then, not before.
  if (g.sim.Now() < expected_at) g.sim.Advance(expected_at - g.sim.Now() - 1);
  EXPECT_EQ(f.Timer_maxbet.Interval(), 100u);
  EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, false, false}));
  g.sim.Advance(expected_at - g.sim.Now());
  EXPECT_EQ(f.Timer_maxbet.Interval(), 0u);
  EXPECT_EQ(g.PlayButtons(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(g.state().BetLines, c.lines + c.bets);
  EXPECT_EQ(g.state().Credits, c.credits - c.bets);
  g.sim.Advance(1000);
  EXPECT_EQ(g.sim.sounds.size(), static_cast<std::size_t>(c.bets));
}

INSTANTIATE_TEST_SUITE_P(Cases, AutomaticBet,
                         testing::Values(AutoBetCase{3, 10, 5},  // lines 4..8
                                         AutoBetCase{0, 2, 2},   // then no credits
                                         AutoBetCase{8, 5, 0},   // one tick, nothing else
                                         AutoBetCase{0, 0, 0}, AutoBetCase{0, 20, 8}));

TEST(Betting, MaxBetAgainWhileRunningChangesNothing) {
  GameFixture g(kRulesGame);
  g.state().Credits = 10;
  const std::int64_t pressed = g.sim.Now();
  ASSERT_TRUE(g.sim.Click(g.form().BitBtn1));
  g.sim.Advance(60);
  ASSERT_TRUE(g.sim.Click(g.form().BitBtn1));
  g.sim.Advance(40);
  // Still the first period: the second press did not restart it.
  ASSERT_EQ(g.sim.sounds.size(), 1u);
  EXPECT_EQ(g.sim.sounds[0].at, pressed + 100);
}

TEST(Betting, ClearBetReturnsNoCredit) {
  GameFixture g(kRulesGame);
  g.state().BetLines = 3;
  g.state().Credits = 7;
  g.Handle([&] { g.p().Form1->ClearBet(); });
  EXPECT_EQ(g.state().BetLines, 0);
  EXPECT_EQ(g.state().Credits, 7);
  g.Handle([&] { g.p().Form1->ClearBet(); });
  EXPECT_EQ(g.state().BetLines, 0);
}

}  // namespace
