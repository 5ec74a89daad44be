// START: a whole spin inside its handler, the hand-over of the win to the count-out,
// and the end of the game.

#include <algorithm>

#include "gtest/gtest.h"
#include "tests/game/game_checks.h"

namespace game_test {
namespace {

using testing_support::TestSheetColours;
using Names = std::vector<std::string>;

bool ButtonsEnabled(TForm1& f, bool enabled) {
  return f.BitBtn1.Enabled == enabled && f.BitBtn2.Enabled == enabled &&
         f.BitBtn3.Enabled == enabled;
}

bool Loses(const GameState& s) {
  return WonLines(s) == 0 && NoMode(s);
}

// Three lines bet from 47 credits, a win of 15 with symbol 6 on the top row (line 2),
// and the count-out back to Ready 16 ticks of 155 ms after the handler returns.
TEST(SpinCycleTest, AWholeSpinFromTheBetsToTheEndOfTheCountOut) {
  GameFixture run;
  TForm1& f = run.form();
  run.NewGameAndFill();
  run.Bet(3);
  ASSERT_TRUE(run.SpinWhere(Loses));  // a first spin that wins nothing: 47 credits
  ASSERT_EQ(run.state().Credits, 47);
  run.sim.Advance(1000);

  std::size_t sounds = run.sim.sounds.size();
  run.Bet(3);
  EXPECT_EQ(run.SoundsSince(sounds), (Names{"bet.wav", "bet.wav", "bet.wav"}));
  EXPECT_EQ(run.state().Credits, 44);
  EXPECT_EQ(ShownScore(run.surface()), 44);

  sounds = run.sim.sounds.size();
  const std::int64_t pressed = run.sim.Now();
  ASSERT_TRUE(run.SpinWhere([](const GameState& s) {
    return WonLines(s) == 1u << 2 && s.CellSymbol[0] == 6 && NoMode(s);
  }));
  const std::int64_t returned = run.sim.Now();

  ASSERT_GT(run.sim.sounds.size(), sounds);
  EXPECT_EQ(run.sim.sounds[sounds].name, "start.wav");
  EXPECT_TRUE(run.sim.sounds[sounds].async);
  EXPECT_EQ(run.sim.sounds[sounds].at, pressed);
  const Names during = run.SoundsSince(sounds + 1);
  EXPECT_EQ(during, Names(9, "stop.wav"));  // symbol 6 has no fanfare

  EXPECT_EQ(run.state().Credits, 44);
  EXPECT_EQ(run.state().PayoutPending, 15);
  EXPECT_EQ(run.state().LineWon, (std::array<std::int32_t, 9>{0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(run.state().BetLines, 0);
  EXPECT_TRUE(ButtonsEnabled(f, true));
  EXPECT_FALSE(f.gamestart.Enabled);
  EXPECT_EQ(f.Timer_add.Interval(), 155u);
  EXPECT_EQ(f.Timer_lamp.Interval(), 60u);
  EXPECT_EQ(f.Timer_mess.Interval(), 600u);

  run.sim.Advance(155);
  EXPECT_EQ(run.state().Credits, 45);
  EXPECT_TRUE(ButtonsEnabled(f, false));
  run.sim.Advance(14 * 155);
  EXPECT_EQ(run.state().Credits, 59);
  EXPECT_EQ(ShownScore(run.surface()), 59);
  run.sim.Advance(155 - 1);
  EXPECT_EQ(f.Timer_add.Interval(), 155u);  // the closing tick is still to come
  EXPECT_TRUE(ButtonsEnabled(f, false));
  run.sim.Advance(1);
  EXPECT_EQ(f.Timer_add.Interval(), 0u);
  EXPECT_EQ(f.Timer_lamp.Interval(), 0u);
  EXPECT_TRUE(ButtonsEnabled(f, true));
  EXPECT_EQ(run.sim.sounds.back().name, "payend.wav");
  EXPECT_EQ(run.sim.sounds.back().at, returned + 2480);
}

TEST(SpinCycleTest, LosingTheLastCreditsEndsTheGameAndTheGameOverNoticeBlinks) {
  GameFixture run;
  TForm1& f = run.form();
  run.NewGameAndFill();
  run.state().Credits = 2;  // the rest of the fifty taken out of play, to keep it short
  run.Bet(2);
  ASSERT_TRUE(run.SpinWhere([](const GameState& s) { return WonLines(s) == 0; }));

  EXPECT_TRUE(f.gamestart.Enabled);
  EXPECT_FALSE(f.gameload.Enabled);
  EXPECT_FALSE(f.gamesave.Enabled);
  EXPECT_TRUE(ButtonsEnabled(f, false));
  EXPECT_TRUE(f.BitBtn3.Visible);

  // The notice timer's tick that fell due during the spin comes at once, then one every
  // 600 ms: the notice is on for 600 ms and off for 600 ms.
  run.sim.RunPending();
  EXPECT_EQ(run.state().NoticeShown, 1);
  EXPECT_EQ(NoticeColour(run.surface()), TestSheetColours::kGameOver);
  run.sim.Advance(f.Timer_mess.NextDue() - run.sim.Now());
  for (int tick = 0; tick < 4; ++tick) {
    SCOPED_TRACE(tick);
    const bool on = tick % 2 == 1;
    EXPECT_EQ(run.state().NoticeShown, on ? 1 : 0);
    EXPECT_EQ(NoticeColour(run.surface()) == TestSheetColours::kGameOver, on);
    run.sim.Advance(600);
  }
  EXPECT_FALSE(run.sim.Click(f.BitBtn2));
  EXPECT_TRUE(run.sim.Choose(f.gamestart));  // and a new game can begin
}

TEST(SpinCycleTest, WinningWithTheLastCreditsDoesNotEndTheGame) {
  GameFixture run;
  TForm1& f = run.form();
  run.NewGameAndFill();
  run.state().Credits = 1;
  run.Bet(1);
  ASSERT_EQ(run.state().Credits, 0);
  ASSERT_TRUE(run.SpinWhere([](const GameState& s) { return WonLines(s) == 1u << 1; }));

  const std::int32_t won = run.state().PayoutPending;
  EXPECT_GT(won, 0);
  EXPECT_EQ(run.state().Credits, 0);
  EXPECT_FALSE(f.gamestart.Enabled);
  EXPECT_TRUE(f.gameload.Enabled);
  EXPECT_TRUE(f.gamesave.Enabled);
  EXPECT_TRUE(ButtonsEnabled(f, true));

  run.sim.Advance((won + 1) * 155);
  EXPECT_EQ(run.state().Credits, won);
  EXPECT_TRUE(ButtonsEnabled(f, true));
  EXPECT_FALSE(f.gamestart.Enabled);
}

TEST(SpinCycleTest, StartWithNoLinesBetDoesNothing) {
  GameFixture run;
  run.NewGameAndFill();
  const GameState before = run.state();
  const auto pixels = run.surface().Pixels();
  const std::size_t sounds = run.sim.sounds.size();
  const std::int64_t now = run.sim.Now();
  EXPECT_TRUE(run.sim.Click(run.form().BitBtn3));
  EXPECT_TRUE(SameState(run.state(), before));
  EXPECT_EQ(run.surface().Pixels(), pixels);
  EXPECT_EQ(run.sim.sounds.size(), sounds);
  EXPECT_EQ(run.sim.Now(), now);
  EXPECT_EQ(run.form().Timer_mess.Interval(), 600u);  // the notice keeps blinking
}

// Before the first cell moves, the outcome is decided and a notice that was showing is
// off the board.
TEST(SpinCycleTest, TheOutcomeIsDrawnAndTheNoticeRemovedBeforeAnyCellMoves) {
  GameFixture run;
  run.NewGameAndFill();
  // Bonus mode, with its notice due: the notice timer shows the bonus plate.
  run.state().BonusMode = 1;
  run.state().BonusNoticeDelay = 0;
  run.sim.Advance(run.form().Timer_mess.NextDue() - run.sim.Now());
  ASSERT_EQ(NoticeColour(run.surface()), TestSheetColours::kBonus);

  run.Bet(1);
  bool first_frame = true;
  GameState::Cells symbols_at_first_frame{};
  plat::Pixel notice_at_first_frame = 0;
  run.sim.OnIdleStep = [&] {
    if (!first_frame) return;
    first_frame = false;
    symbols_at_first_frame = run.state().CellSymbol;
    notice_at_first_frame = NoticeColour(run.surface());
  };
  ASSERT_TRUE(run.SpinWhere([](const GameState&) { return true; }, 45'296'789));
  run.sim.OnIdleStep = nullptr;

  EXPECT_FALSE(first_frame);
  EXPECT_EQ(symbols_at_first_frame, run.state().CellSymbol);
  EXPECT_NE(notice_at_first_frame, TestSheetColours::kBonus);
  EXPECT_TRUE(std::all_of(run.state().CellSymbol.begin(), run.state().CellSymbol.end(),
                          [](std::int32_t s) { return s >= 1 && s <= 7; }));
}

}  // namespace
}  // namespace game_test
