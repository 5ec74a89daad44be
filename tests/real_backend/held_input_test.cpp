// The game's buttons and menu during a spin, on the real program: clicks and keys made
// while the reels roll change nothing afterwards, and a spin started by input held
// through a wait (here START clicked during Save's notice) is seen frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::RealProgram;
using real_test::StartGame;
using real_test::WaitUntil;

// How often each handler of the game window's controls ran, and whether a spin runs.
struct HandlerCounts {
  explicit HandlerCounts(TForm1& f) {
    Count(f.BitBtn1.OnClick, maxbets);
    Count(f.BitBtn2.OnClick, bets);
    Count(f.gamestart.OnClick, new_games);
    plat::TNotifyEvent& spin = f.BitBtn3.OnClick;
    spin = [this, inner = spin] {
      ++spins;
      spinning = true;
      if (on_spin) on_spin();
      inner();
      spinning = false;
    };
  }
  static void Count(plat::TNotifyEvent& handler, int& count) {
    handler = [&count, inner = handler] {
      ++count;
      inner();
    };
  }
  int maxbets = 0, bets = 0, spins = 0, new_games = 0;
  bool spinning = false;
  std::function<void()> on_spin;  // runs as each spin begins
};

// Everything a player might press while the reels roll: the three buttons, and New game
// from the menu by its access letters.
void PressEverything(RealProgram& rp) {
  TForm1& f = rp.form();
  rp.probe.Click(f.BitBtn2);
  rp.probe.Click(f.BitBtn3);
  rp.probe.Click(f.BitBtn1);
  rp.probe.PressAlt(f, 'G');
  rp.probe.PressLetter(f, 'N');
}

TEST(RealHeldInput, ClicksDuringASpinChangeNothingAndAHeldSpinIsSeenFrameByFrame) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  const GameState& s = rp.p().State;
  HandlerCounts counts(f);
  // What the screen shows, every 100 ms of the spin.
  std::vector<plat::Bitmap> seen;
  std::function<void()> sample = [&] {
    if (!counts.spinning) return;
    seen.push_back(probe.GrabScreen(f));
    probe.After(100, sample);
  };
  counts.on_spin = [&] {
    probe.After(100, sample);
    probe.After(1000, [&] { PressEverything(rp); });
  };
  rp.Run(
      [&] {
        StartGame(rp);
        probe.Click(f.BitBtn2);
        ASSERT_EQ(s.BetLines, 1);
        // BET and START clicked during Save's two seconds: both usable then, so both
        // are played after the notice, the spin in full view.
        probe.After(500, [&] { probe.Click(f.BitBtn2); });
        probe.After(700, [&] { probe.Click(f.BitBtn3); });
        probe.Choose(f.gamesave);
        ASSERT_TRUE(WaitUntil(
            probe, [&] { return counts.spins == 1 && !counts.spinning; }, 15000));
        // Whatever was pressed during the spin has had its chance to arrive.
        probe.RunEventsFor(1000);
        EXPECT_EQ(counts.bets, 2);
        EXPECT_EQ(counts.spins, 1);
        EXPECT_EQ(counts.maxbets, 0);
        EXPECT_EQ(counts.new_games, 1);
        EXPECT_EQ(s.BetLines, 0);
        EXPECT_EQ(f.Timer_maxbet.Interval(), 0u);
        f.Close();
      },
      40000);
  int changes = 0;
  for (std::size_t i = 1; i < seen.size(); ++i) changes += seen[i].Pixels() != seen[i - 1].Pixels();
  // A spin lasts about seven seconds, and some reel moves all along.
  EXPECT_GE(seen.size(), 40u);
  EXPECT_GE(changes, static_cast<int>(seen.size()) / 2) << seen.size() << " samples";
}

// New game is greyed while a game runs. Chosen by its access letters during the spin
// that ends the game, it must not start a new game once the spin has enabled it.
TEST(RealHeldInput, NewGameChosenDuringTheLastSpinDoesNothing) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  GameState& s = rp.p().State;
  HandlerCounts counts(f);
  counts.on_spin = [&] { probe.After(1000, [&] { PressEverything(rp); }); };
  rp.Run(
      [&] {
        StartGame(rp);
        // The last credit, on a spin that cannot pay: the game ends with it.
        s.Credits = 1;
        s.PayTable.fill(0);
        probe.Click(f.BitBtn2);
        ASSERT_EQ(s.Credits, 0);
        probe.Click(f.BitBtn3);
        ASSERT_TRUE(WaitUntil(
            probe, [&] { return counts.spins == 1 && !counts.spinning; }, 15000));
        probe.RunEventsFor(1000);
        EXPECT_TRUE(probe.Enabled(f.gamestart)) << "the game did not end";
        EXPECT_EQ(counts.new_games, 1);
        EXPECT_EQ(s.Credits, 0);
        EXPECT_EQ(counts.spins, 1);
        f.Close();
      },
      40000);
}

}  // namespace
