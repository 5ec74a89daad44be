// The count-out of a win (and of New game's starting credits), a credit a tick, and
// the lamp chaser that runs beside it.

#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/board.h"
#include "rules/payout.h"

void TForm1::Timer_addTimer() {
  GameState& s = program_.State;
  if (CreditPending(s)) {
    // Every tick takes the buttons again: MAXBET or a bet may have come between the
    // spin's end and the first tick.
    SetPlayButtonsEnabled(false);
    CountInCredit(s);
    DrawWonLineMarkers(screen(), s);
    PlayCue(Cue::kPay);
    TakeOffCountedCredit(s);
    DrawScores(screen(), s);
    return;
  }
  // The closing tick, one interval after the last credit.
  PlayCue(Cue::kPayEnd);
  Timer_lamp.SetInterval(0);
  Timer_add.SetInterval(0);
  DrawLineMarkers(screen(), 0);
  EndCountOut(s);
  TellCounters();
  TellLinesBet();
  SetPlayButtonsEnabled(true);
  DrawLamps(screen(), 0, 0);
}

void TForm1::Timer_lampTimer() {
  StepLampChaser(screen(), program_.State);
}
