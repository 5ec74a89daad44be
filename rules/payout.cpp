#include "rules/payout.h"

#include <array>

#include "rules/betting.h"

namespace {
// The fanfare class of a line won with each symbol: 1 for symbol 3, 2 for 5, 3 for 7;
// the others have none of their own.
constexpr std::array<std::int32_t, kSymbolCount + 1> kFanfareKindOfSymbol = {0, 0, 0, 1,
                                                                             0, 2, 0, 3};

// `value` when `take` is 1, `otherwise` when it is 0, worked out without a branch.
constexpr std::int32_t Select(std::int32_t take, std::int32_t value, std::int32_t otherwise) {
  return (value & -take) | (otherwise & (take - 1));
}
}  // namespace

std::int32_t EvaluateLine(GameState& s, std::int32_t n, std::int32_t a, std::int32_t b,
                          std::int32_t c) {
  if (n > s.BetLines) return 0;
  const std::int32_t symbol = s.CellSymbol[a];
  // No branch on whether the line won: in BonusMode that is a coin toss, and the odds
  // tool evaluates millions of lines a second. A line not won changes nothing.
  const std::int32_t won = static_cast<std::int32_t>(symbol == s.CellSymbol[b]) &
                           static_cast<std::int32_t>(s.CellSymbol[b] == s.CellSymbol[c]);
  s.LineWon[n] = Select(won, 1, s.LineWon[n]);
  // Nothing clears FanfareKind here (the previous count-out's closing tick did), so the
  // last won line of symbol 3, 5 or 7 in line order chooses the fanfare.
  const std::int32_t kind = won * kFanfareKindOfSymbol[symbol];
  s.FanfareKind = Select(kind != 0, kind, s.FanfareKind);
  return won * s.PayTable[symbol];
}

std::int32_t EvaluateAllLines(GameState& s) {
  std::int32_t total = 0;
  for (std::int32_t n = 1; n <= kLineCount; ++n) {
    const PayLine& line = kPayLines[n - 1];
    total += EvaluateLine(s, n, line.cells[0], line.cells[1], line.cells[2]);
  }
  return total;
}

Fanfare FanfareOfKind(std::int32_t fanfare_kind) {
  switch (fanfare_kind) {
    case 1:
      return Fanfare::kBonus;
    case 2:
    case 3:
      return Fanfare::kBig;
    default:
      return Fanfare::kNone;
  }
}

LinesResult EvaluateLines(GameState& s) {
  const std::int32_t total = EvaluateAllLines(s);
  return {total, FanfareOfKind(s.FanfareKind)};
}

// The win adds to whatever is still pending, where the old game replaced it: a spin can
// end while an earlier win is still being counted in (BET and START in the moment
// before the first tick, or START right after the automatic bet stopped), and replacing
// lost the rest of that win and could even end a game with credits on their way.
bool AddWin(GameState& s, std::int32_t total) {
  if (total <= 0) return false;
  s.PayoutPending += total;
  return true;
}

bool CreditPending(const GameState& s) {
  return s.PayoutPending > 0;
}

void CountInCredit(GameState& s) {
  ++s.Credits;
  if (s.Credits > s.HiScore) s.HiScore = s.Credits;
  // BlinkPhase is never reset, so a count-out starts lit or unlit depending on the
  // credits counted in by all count-outs before it.
  s.BlinkPhase = s.BlinkPhase == 1 ? 0 : 1;
}

void TakeOffCountedCredit(GameState& s) {
  --s.PayoutPending;
}

void EndCountOut(GameState& s) {
  s.FanfareKind = 0;
  ClearBet(s);
}

bool GameIsOver(const GameState& s) {
  return s.Credits == 0 && s.PayoutPending == 0;
}
