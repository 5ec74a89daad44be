// BET, MAXBET and the automatic bet's timer.

#include "app/intervals.h"
#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/board.h"
#include "rules/betting.h"

void TForm1::TakeBet() {
  GameState& s = program_.State;
  if (!CanBet(s)) return;
  // The bet sound plays to its end first: only then does the marker light and the
  // credit leave SCORE.
  PlayCue(Cue::kBet);
  const std::int32_t line = ::TakeBet(s);
  DrawLineMarker(screen(), 1, line);
  DrawScores(screen(), s);
  TellLinesBet();
  TellCounters();
}

void TForm1::ClearBet() {
  DrawLineMarkers(screen(), 0);
  ::ClearBet(program_.State);
  TellLinesBet();
}

void TForm1::BitBtn2Click() {
  TakeBet();
}

// MAXBET takes no bet itself and tests nothing: the first tick of the automatic bet
// decides, so with nothing left to bet BET and START come back one tick later. Pressing
// it again while it runs sets the interval it already has, which leaves it running.
void TForm1::BitBtn1Click() {
  BitBtn2.Enabled = false;
  BitBtn3.Enabled = false;
  Timer_maxbet.SetInterval(kMaxBetStepMs);
}

void TForm1::Timer_maxbetTimer() {
  if (!CanBet(program_.State)) {
    Timer_maxbet.SetInterval(0);
    BitBtn2.Enabled = true;
    BitBtn3.Enabled = true;
    return;
  }
  TakeBet();
}
