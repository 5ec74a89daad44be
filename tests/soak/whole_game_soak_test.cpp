// Whole games on the headless backend, played at random: new games, bets, automatic
// bets, spins, saves, loads, repaints, the version box and time passing, through game
// over and on into the next game. After every handler the game state must be one the
// game can be in. The number of spins comes from ZANDORIK_SOAK_SPINS (10 000 when
// unset; scripts/soak.sh runs a long one by hand).

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "rules/pay_lines.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

int SpinsToPlay() {
  const char* text = std::getenv("ZANDORIK_SOAK_SPINS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 10000;
}

std::string Why(const GameState& s) {
  return "credits " + std::to_string(s.Credits) + " pending " + std::to_string(s.PayoutPending) +
         " lines " + std::to_string(s.BetLines);
}

TEST(WholeGameSoak, EveryHandlerLeavesAStateTheGameCanBeIn) {
  GameFixture fx;
  std::mt19937 rng(1999);
  const int spins_wanted = SpinsToPlay();
  int spins = 0, games = 0, handlers = 0, saves = 0, loads = 0, restarts = 0;
  bool failed = false;
  while (spins < spins_wanted && !failed && fx.sim.error_boxes.empty()) {
    TForm1& f = fx.form();
    const GameState& s = fx.state();

    fx.sim.OnHandlerEnded = [&] {
      ++handlers;
      const bool counting = f.Timer_add.Interval() != 0;
      const bool ok =
          s.Credits >= 0 && s.BetLines >= 0 && s.BetLines <= kLineCount && s.PayoutPending >= 0 &&
          (s.PayoutPending == 0 || counting) && (s.FanfareKind == 0 || counting) &&
          s.FanfareKind >= 0 && s.FanfareKind <= 3 && s.LampStep >= 0 && s.LampStep <= 11 &&
          s.CenterBias >= 0 && s.CenterBias <= 5 && s.BonusNoticeDelay >= 0 &&
          s.BonusNoticeDelay <= 2 && (s.NoticeShown == 0 || s.NoticeShown == 1) &&
          (s.NoticePhase == 0 || s.NoticePhase == 1) && (s.BlinkPhase == 0 || s.BlinkPhase == 1) &&
          (f.Timer_lamp.Interval() == 0 || counting) && s.LineWon[0] == 0;
      bool cells_at_rest = true;
      for (int i = 0; i < 9; ++i) {
        cells_at_rest = cells_at_rest && s.CellStripY[i] % 64 == 0 && s.CellStripY[i] >= 64 &&
                        s.CellStripY[i] <= 448 && s.CellSpinning[i] == 0 && s.CellBounce[i] == 0;
      }
      if (!ok || !cells_at_rest) {
        if (!failed) ADD_FAILURE() << "after handler " << handlers << ": " << Why(s);
        failed = true;
      }
    };

    // A fresh score file for every new game, so the game can always start.
    const auto new_game = [&] {
      if (fx.sim.Choose(f.gamestart)) ++games;
    };
    new_game();
    while (spins < spins_wanted && !failed && fx.sim.error_boxes.empty()) {
      // A load of a score saved with no credits, while no line is bet, leaves a game that
      // only End game can leave: the player closes the program and starts it again.
      if (s.Credits == 0 && s.BetLines == 0 && s.PayoutPending == 0 && !f.gamestart.Enabled &&
          f.Timer_add.Interval() == 0 && f.Timer_maxbet.Interval() == 0) {
        fx.sim.Choose(f.gameend);
        ++restarts;
        break;
      }
      const int op = std::uniform_int_distribution<int>(0, 99)(rng);
      if (op < 30) {
        fx.sim.Click(f.BitBtn2);
      } else if (op < 36) {
        fx.sim.Click(f.BitBtn1);
      } else if (op < 56) {
        if (s.BetLines > 0 && f.BitBtn3.Enabled && f.BitBtn3.Visible) ++spins;
        fx.sim.Click(f.BitBtn3);
      } else if (op < 58) {
        if (fx.sim.Choose(f.gamesave)) ++saves;
      } else if (op < 60) {
        if (fx.sim.Choose(f.gameload)) ++loads;
      } else if (op < 61) {
        fx.sim.Choose(f.N2);
      } else if (op < 62) {
        fx.sim.Expose(f, plat::Rect{0, 0, 620, 430});
      } else if (op < 64) {
        new_game();
      } else {
        fx.sim.Advance(std::uniform_int_distribution<int>(1, 3000)(rng));
      }
    }
    fx.sim.OnHandlerEnded = nullptr;
    if (fx.sim.MainWindowClosed()) fx.Start();
  }
  // The hand-written plays above must have reached every part of the game.
  EXPECT_GE(spins, spins_wanted);
  EXPECT_GT(games, 1);
  EXPECT_GT(saves, 0);
  EXPECT_GT(loads, 0);
  EXPECT_TRUE(fx.sim.error_boxes.empty()) << fx.sim.error_boxes.front().text;
  RecordProperty("restarts", restarts);
}

}  // namespace
