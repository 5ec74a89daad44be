#include "rules/betting.h"

#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/board.h"

namespace {
constexpr int kBetCue = 1;
constexpr std::uint32_t kMaxBetIntervalMs = 100;

bool CanBet(const GameState& s) {
  return s.BetLines < 8 && s.Credits > 0;
}
}  // namespace

void TakeBet(Program& p) {
  GameState& s = p.State;
  if (!CanBet(s)) return;
  // The bet sound plays to its end first: only then does the marker light and the
  // credit leave SCORE.
  PlayCue(p, kBetCue);
  ++s.BetLines;
  DrawLineMarker(p, 1, s.BetLines);
  --s.Credits;
  DrawScores(p);
}

void ClearBet(Program& p) {
  for (int line = 1; line <= 8; ++line) DrawLineMarker(p, 0, line);
  p.State.BetLines = 0;
}

void TForm1::BitBtn2Click() {
  TakeBet(program_);
}

// MAXBET takes no bet itself and tests nothing: the first tick of the automatic bet
// decides, so with nothing left to bet BET and START come back one tick later. Pressing
// it again while it runs sets the interval it already has, which leaves it running.
void TForm1::BitBtn1Click() {
  BitBtn2.Enabled = false;
  BitBtn3.Enabled = false;
  Timer_maxbet.SetInterval(kMaxBetIntervalMs);
}

void TForm1::Timer_maxbetTimer() {
  if (!CanBet(program_.State)) {
    Timer_maxbet.SetInterval(0);
    BitBtn2.Enabled = true;
    BitBtn3.Enabled = true;
    return;
  }
  TakeBet(program_);
}
