#include <gtest/gtest.h>

#include "rules/betting.h"
#include "rules/payout.h"
#include "tests/rules/rule_checks.h"

namespace {

using rules_testing::Board;
using rules_testing::WonLines;

TEST(LineEvaluation, OneLine) {
  GameState s;
  s.PayTable = kPayTable;
  s.CellSymbol = Board({6, 6, 6, 1, 2, 3, 4, 5, 7});
  s.BetLines = 1;
  EXPECT_EQ(EvaluateLine(s, 2, 0, 1, 2), 0);  // line 2 is not bet
  EXPECT_EQ(s.LineWon, WonLines({}));
  s.BetLines = 2;
  EXPECT_EQ(EvaluateLine(s, 2, 0, 1, 2), 15);
  EXPECT_EQ(s.LineWon, WonLines({2}));
  EXPECT_EQ(s.FanfareKind, 0);
  s.CellSymbol[2] = 5;  // a and b equal, b and c not
  EXPECT_EQ(EvaluateLine(s, 1, 0, 1, 2), 0);
  s.CellSymbol = Board({6, 5, 5, 1, 2, 3, 4, 5, 7});  // b and c equal, a and b not
  EXPECT_EQ(EvaluateLine(s, 1, 0, 1, 2), 0);
}

// What a spin's evaluation returns: the win and the fanfare its last classed line calls
// for, which is all the handler needs to play and count.
TEST(LineEvaluation, ReturnsTheWinAndTheFanfare) {
  struct Case {
    GameState::Cells board;
    int lines;
    std::int32_t total;
    Fanfare fanfare;
  };
  const Case cases[] = {
      {Board({1, 2, 3, 4, 5, 6, 7, 1, 2}), 8, 0, Fanfare::kNone},
      {Board({3, 3, 3, 7, 7, 7, 1, 2, 4}), 2, 220, Fanfare::kBonus},
      {Board({7, 7, 7, 3, 3, 3, 1, 2, 4}), 2, 220, Fanfare::kBig},
      {Board({1, 2, 4, 5, 5, 5, 6, 1, 2}), 1, 100, Fanfare::kBig},
  };
  for (const Case& c : cases) {
    GameState s;
    s.PayTable = kPayTable;
    s.CellSymbol = c.board;
    s.BetLines = c.lines;
    const LinesResult result = EvaluateLines(s);
    EXPECT_EQ(result.total, c.total);
    EXPECT_EQ(result.fanfare, c.fanfare);
  }
}

// Betting and the count-out on the state alone: no credit is made or lost on the way
// from a bet through a win counted in, and only a spin that leaves nothing ends a game.
TEST(RulesOnTheState, ABetAWinAndItsCountOut) {
  GameState s;
  s.HiScore = 3;
  s.Credits = 2;
  ASSERT_TRUE(CanBet(s));
  EXPECT_EQ(TakeBet(s), 1);
  EXPECT_EQ(TakeBet(s), 2);
  EXPECT_FALSE(CanBet(s));  // no credit left
  EXPECT_EQ(s.Credits, 0);
  EXPECT_TRUE(GameIsOver(s));

  EXPECT_FALSE(AddWin(s, 0));
  ASSERT_TRUE(AddWin(s, 5));
  EXPECT_FALSE(GameIsOver(s));
  int ticks = 0;
  while (CreditPending(s)) {
    CountInCredit(s);
    TakeOffCountedCredit(s);
    ++ticks;
  }
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(s.Credits, 5);
  EXPECT_EQ(s.HiScore, 5);
  EXPECT_EQ(s.BlinkPhase, 1);  // five turns from 0
  s.FanfareKind = 3;
  EndCountOut(s);
  EXPECT_EQ(s.FanfareKind, 0);
  EXPECT_EQ(s.BetLines, 0);

  s.BetLines = kLineCount;
  EXPECT_FALSE(CanBet(s));  // every line bet
}

}  // namespace
