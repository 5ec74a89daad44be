#include "rules/payout.h"

#include <array>

#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/board.h"
#include "rules/betting.h"

namespace {
constexpr int kPayCue = 3;
constexpr int kPayEndCue = 4;
constexpr int kBigFanfareCue = 5;    // fan1.wav: symbols 5 and 7
constexpr int kBonusFanfareCue = 6;  // fan2.wav: symbol 3

// The fanfare class of a line won with each symbol: 1 for symbol 3, 2 for 5, 3 for 7;
// the others have none of their own.
constexpr std::array<std::int32_t, 8> kFanfareKindOfSymbol = {0, 0, 0, 1, 0, 2, 0, 3};

// `value` when `take` is 1, `otherwise` when it is 0, worked out without a branch.
constexpr std::int32_t Select(std::int32_t take, std::int32_t value, std::int32_t otherwise) {
  return (value & -take) | (otherwise & (take - 1));
}

void SetPlayButtonsEnabled(TForm1& form, bool enabled) {
  form.BitBtn1.Enabled = enabled;
  form.BitBtn2.Enabled = enabled;
  form.BitBtn3.Enabled = enabled;
}
}  // namespace

std::int32_t EvaluateLine(GameState& s, std::int32_t n, std::int32_t a, std::int32_t b,
                          std::int32_t c) {
  if (n > s.BetLines) return 0;
  const std::int32_t symbol = s.CellSymbol[a];
  // No branch on whether the line won: in BonusMode that is a coin toss, and the odds
  // tool evaluates millions of lines a second. A line not won changes nothing.
  const std::int32_t won = (symbol == s.CellSymbol[b]) & (s.CellSymbol[b] == s.CellSymbol[c]);
  s.LineWon[n] = Select(won, 1, s.LineWon[n]);
  // Nothing clears FanfareKind here (the previous count-out's closing tick did), so the
  // last won line of symbol 3, 5 or 7 in line order chooses the fanfare.
  const std::int32_t kind = won * kFanfareKindOfSymbol[symbol];
  s.FanfareKind = Select(kind != 0, kind, s.FanfareKind);
  return won * s.PayTable[symbol];
}

std::int32_t EvaluateAllLines(GameState& s) {
  std::int32_t total = 0;
  for (std::int32_t n = 1; n <= 8; ++n) {
    const PayLine& line = kPayLines[n - 1];
    total += EvaluateLine(s, n, line.cells[0], line.cells[1], line.cells[2]);
  }
  return total;
}

std::int32_t EvaluateLines(Program& p) {
  const std::int32_t total = EvaluateAllLines(p.State);
  // The fanfare plays to its end before the count-out begins.
  switch (p.State.FanfareKind) {
    case 1:
      PlayCue(p, kBonusFanfareCue);
      break;
    case 2:
    case 3:
      PlayCue(p, kBigFanfareCue);
      break;
    default:
      break;
  }
  return total;
}

// The win adds to whatever is still pending, where the old game replaced it: a spin can
// end while an earlier win is still being counted in (BET and START in the moment
// before the first tick, or START right after the automatic bet stopped), and replacing
// lost the rest of that win and could even end a game with credits on their way.
void StartPayout(Program& p, std::int32_t total) {
  if (total <= 0) return;
  p.State.PayoutPending += total;
  p.Form1->Timer_lamp.SetInterval(kLampChaserMs);
  p.Form1->Timer_add.SetInterval(kCountOutWinMs);
}

void TForm1::Timer_addTimer() {
  Program& p = program_;
  GameState& s = p.State;
  if (s.PayoutPending > 0) {
    // Every tick takes the buttons again: MAXBET or a bet may have come between the
    // spin's end and the first tick.
    SetPlayButtonsEnabled(*this, false);
    ++s.Credits;
    if (s.Credits > s.HiScore) s.HiScore = s.Credits;
    // BlinkPhase is never reset, so a count-out starts lit or unlit depending on the
    // credits counted in by all count-outs before it.
    s.BlinkPhase = s.BlinkPhase == 1 ? 0 : 1;
    for (std::int32_t line = 1; line <= 8; ++line) {
      if (s.LineWon[line] == 1) DrawLineMarker(p, s.BlinkPhase, line);
    }
    PlayCue(p, kPayCue);
    --s.PayoutPending;
    DrawScores(p);
    return;
  }
  // The closing tick, one interval after the last credit.
  PlayCue(p, kPayEndCue);
  Timer_lamp.SetInterval(0);
  Timer_add.SetInterval(0);
  s.FanfareKind = 0;
  ClearBet(p);
  SetPlayButtonsEnabled(*this, true);
  DrawLamps(p, 0, 0);
}
