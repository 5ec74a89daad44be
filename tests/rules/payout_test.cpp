#include <gtest/gtest.h>

#include "rules/betting.h"
#include "rules/payout.h"
#include "tests/rules/line_cases.h"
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

// Every bet line with three equal symbols pays, the won lines are marked, and the last
// classed line (symbols 3, 5, 7) decides the fanfare the spin returns.
TEST(LineEvaluation, PaysMarksAndChoosesTheFanfare) {
  for (const rules_testing::LineCase& c : rules_testing::kLineCases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.PayTable = kPayTable;
    s.CellSymbol = c.board;
    s.BetLines = c.lines;
    s.FanfareKind = c.kind_before;
    GameState summed = s;
    EXPECT_EQ(EvaluateAllLines(summed), c.total);
    EXPECT_EQ(summed.LineWon, c.won);
    EXPECT_EQ(summed.FanfareKind, c.kind);

    const LinesResult result = EvaluateLines(s);
    EXPECT_EQ(result.total, c.total);
    EXPECT_EQ(result.fanfare, c.fanfare);
    EXPECT_EQ(s.LineWon, c.won);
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
