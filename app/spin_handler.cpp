// The START button: one whole spin, from the start sound to the hand-over of the win to
// the count-out, inside this one handler. Nothing else of the game runs meanwhile.

#include "app/intervals.h"
#include "app/program.h"
#include "app/zandorik40.h"
#include "components/Stopw.h"
#include "presentation/board.h"
#include "presentation/reels.h"
#include "presentation/screen.h"
#include "rules/outcome.h"
#include "rules/payout.h"

void TForm1::BitBtn3Click() {
  GameState& s = program_.State;
  if (s.BetLines <= 0) return;
  PlayCue(Cue::kStart);
  StopNoticeTimer();
  s.NoticePhase = 0;
  SetPlayButtonsEnabled(false);
  DrawLamps(screen(), 0, 0);
  StartSpin();
  s.SpinFrame = 0;
  s.LampStep = 0;
  SpinLoop();
  TellBoard();
  const std::int32_t total = EvaluateLines();
  StartPayout(total);
  SnapshotScreen(screen());
  StartNoticeTimer();
  ClearBet();
  SetPlayButtonsEnabled(true);
  if (GameIsOver(s)) {
    gamestart.Enabled = true;
    gameload.Enabled = false;
    gamesave.Enabled = false;
    SetPlayButtonsEnabled(false);
  }
}

void TForm1::StartSpin() {
  GameState& s = program_.State;
  if (s.BetLines <= 0) return;
  // The outcome is settled before anything moves; the animation only lands on it.
  RollOutcome(s, program_.Random, program_.platform.UtcTimeOfDay());
  SetReelsRolling(s);
}

void TForm1::SpinLoop() {
  GameState& s = program_.State;
  // No frame limit: every cell lands within 56 frames after its stop frame, because the
  // strips start each spin on a symbol and roll through all 56 positions in 56 frames.
  CellsShown shown;
  while (SpinContinues()) {
    WaitFrame();
    AdvanceStrips(s);
    DrawMovedCells(screen(), s, shown);
    for (int stopped = UpdateCellMotion(s); stopped > 0; --stopped) PlayCue(Cue::kStop);
  }
}

void TForm1::WaitFrame() {
  // Counted from the start of the wait: a frame lasts 20 ms plus its own drawing.
  WaitMilliseconds(StopWatch1, program_.platform, kFrameMs);
}

bool TForm1::SpinContinues() {
  if (!CellsMoving(program_.State)) return false;
  // START stopped the notice timer; the spin's first frame starts it again, and no tick
  // is handled before the spin is over.
  Timer_mess.SetInterval(kNoticeBlinkMs);
  return true;
}

std::int32_t TForm1::EvaluateLines() {
  const LinesResult result = ::EvaluateLines(program_.State);
  // Told before the fanfare holds the game, as the won lines are there to see.
  TellSpinEnded(result.total);
  // The fanfare plays to its end before the count-out begins.
  switch (result.fanfare) {
    case Fanfare::kBonus:
      PlayCue(Cue::kBonusFanfare);
      break;
    case Fanfare::kBig:
      PlayCue(Cue::kBigFanfare);
      break;
    case Fanfare::kNone:
      break;
  }
  return result.total;
}

void TForm1::StartPayout(std::int32_t total) {
  if (!AddWin(program_.State, total)) return;
  Timer_lamp.SetInterval(kLampChaserMs);
  Timer_add.SetInterval(kCountOutWinMs);
}
