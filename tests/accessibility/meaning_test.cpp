// What the game tells the platform of its drawing's meaning, and when, on the headless
// backend: what a screen reader is told. The board and a spin's result at the end of the
// spin and never while the reels roll, the counters at rest (once at the end of a
// count-out, not at its ticks), the lines bet as they change, a blinking notice once per
// appearance, and the Save and Load plates.
#include <algorithm>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "rules/payout.h"
#include "tests/game/game_checks.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::Bytes;
using testing_support::GameFixture;
using testing_support::WriteBytes;

using game_test::WonLines;

std::string BoardOf(const GameState& s) {
  std::string what = "board";
  for (const auto symbol : s.CellSymbol) what += " " + std::to_string(symbol);
  return what;
}

std::string WonOf(const GameState& s) {
  std::string lines;
  for (int n = 1; n <= kLineCount; ++n) {
    if (s.LineWon[n]) lines += (lines.empty() ? "" : ",") + std::to_string(n);
  }
  return lines.empty() ? "none" : lines;
}

int Count(const std::vector<std::string>& told, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      told.begin(), told.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
}

class MeaningTest : public ::testing::Test {
 protected:
  MeaningTest() : game_({.score = Bytes{50, 232}}) {}
  std::size_t Mark() const { return game_.sim.meaning.told.size(); }
  std::vector<std::string> Since(std::size_t mark) const { return game_.sim.meaning.Since(mark); }
  GameFixture game_;
};

TEST_F(MeaningTest, TheWindowTellsWhichControlIsWhichPartBeforeItIsShown) {
  const auto told = Since(0);
  ASSERT_GE(told.size(), 5u);
  const std::vector<std::string> first(told.begin(), told.begin() + 5);
  EXPECT_EQ(first, (std::vector<std::string>{"control BitBtn1 maxbet", "control BitBtn2 bet",
                                             "control BitBtn3 start", "control Label1 score",
                                             "control Label2 hi-score"}));
}

TEST_F(MeaningTest, NewGameTellsTheBoardAndTheCountersOnceTheStartingCreditsAreIn) {
  const std::size_t mark = Mark();
  game_.sim.Choose(game_.form().gamestart);
  const auto at_start = Since(mark);
  ASSERT_EQ(at_start.size(), 4u);
  // The cells where New game puts them, row by row, on the board.
  EXPECT_EQ(at_start[0],
            "placed board 100,74 296x296 notices 104,170 296x88 cells 124,98 64x64 216,98 64x64 "
            "308,98 64x64 124,190 64x64 216,190 64x64 308,190 64x64 124,282 64x64 216,282 64x64 "
            "308,282 64x64");
  EXPECT_EQ(at_start[1].rfind("board ", 0), 0u);
  EXPECT_EQ(at_start[2], "counters 0 1000");
  EXPECT_EQ(at_start[3], "lines 0");
  game_.sim.Advance(51 * 10);
  // Fifty ticks of the count-out and its closing tick: the counters are told once.
  EXPECT_EQ(Since(mark + 4), (std::vector<std::string>{"counters 50 1000", "lines 0"}));
}

TEST_F(MeaningTest, ASpinTellsItsBoardAndWinAtItsEndAndTheCountersAfterTheCountOut) {
  game_.NewGameAndFill();
  std::size_t mark = Mark();
  game_.Bet(3);
  EXPECT_EQ(Since(mark),
            (std::vector<std::string>{"lines 1", "counters 49 1000", "lines 2", "counters 48 1000",
                                      "lines 3", "counters 47 1000"}));
  mark = Mark();
  std::vector<std::string> while_rolling;
  game_.sim.OnIdleStep = [&] {
    if (game_.state().CellSpinning[4] && Mark() > mark) while_rolling = Since(mark);
  };
  ASSERT_TRUE(game_.SpinWhere([](const GameState& s) { return WonLines(s) != 0; }));
  game_.sim.OnIdleStep = nullptr;
  EXPECT_TRUE(while_rolling.empty()) << while_rolling.front();
  const GameState& s = game_.state();
  const std::int32_t won = s.PayoutPending;
  EXPECT_EQ(Since(mark), (std::vector<std::string>{
                             BoardOf(s), "spin won " + WonOf(s) + " credits " + std::to_string(won),
                             "lines 0"}));
  mark = Mark();
  game_.sim.Advance(won * 155 + 1000);
  const auto after = Since(mark);
  EXPECT_EQ(Count(after, "counters "), 1) << "once at the end of the count-out";
  EXPECT_EQ(std::find(after.begin(), after.end(),
                      "counters " + std::to_string(47 + won) + " " + std::to_string(s.HiScore)) -
                after.begin(),
            0);
}

TEST_F(MeaningTest, ABlinkingNoticeIsToldOncePerAppearanceAndThePlatesAsTheyComeAndGo) {
  game_.NewGameAndFill();
  std::size_t mark = Mark();
  game_.sim.Choose(game_.form().gamesave);
  game_.sim.Advance(3000);
  EXPECT_EQ(Since(mark), (std::vector<std::string>{"notice save", "done save"}));
  WriteBytes(game_.ScorePath(), Bytes{1, 232});
  mark = Mark();
  game_.sim.Choose(game_.form().gameload);
  game_.sim.Advance(3000);
  EXPECT_EQ(Since(mark), (std::vector<std::string>{"notice load", "done load", "counters 1 1000"}));
  game_.Bet(1);
  mark = Mark();
  ASSERT_TRUE(game_.SpinWhere([](const GameState& s) { return WonLines(s) == 0; }));
  // GAME OVER blinks for ten seconds; it is told once.
  game_.sim.Advance(10'000);
  ASSERT_TRUE(GameIsOver(game_.state()));
  const auto told = Since(mark);
  EXPECT_EQ(Count(told, "notice game-over"), 1);
  EXPECT_EQ(Count(told, "spin won none credits 0"), 1);
}

TEST_F(MeaningTest, ABigWinCountedInIsNotFollowedByAGameOver) {
  game_.NewGameAndFill();
  // Three BARs or sevens on a line: the win is counted in under BIG WIN.
  const auto big_win = [](const GameState& s) {
    for (const PayLine& line : kPayLines) {
      const auto symbol = s.CellSymbol[line.cells[0]];
      if ((symbol == 5 || symbol == 7) && s.CellSymbol[line.cells[1]] == symbol &&
          s.CellSymbol[line.cells[2]] == symbol)
        return true;
    }
    return false;
  };
  // The fault shows where the count-out ends while the plate is on (the blink's phase):
  // the plate stays, and the ticks that call for no notice were told as GAME OVER.
  bool plate_left_on = false;
  for (std::uint32_t from = 0; from < 6'000'000 && !plate_left_on; from += 1'000'000) {
    game_.Bet(8);
    ASSERT_TRUE(game_.SpinWhere(big_win, from));
    const std::size_t mark = Mark();
    game_.sim.Advance(game_.state().PayoutPending * 155 + 400);
    plate_left_on = game_.state().NoticeShown == 1 && game_.state().PayoutPending == 0;
    game_.sim.Advance(10'000);
    ASSERT_FALSE(GameIsOver(game_.state()));
    const auto told = Since(mark);
    EXPECT_EQ(Count(told, "notice big-win"), 1);
    EXPECT_EQ(Count(told, "notice game-over"), 0);
  }
  EXPECT_TRUE(plate_left_on) << "no big win ended with its plate on";
}

}  // namespace
