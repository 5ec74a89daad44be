// The START button: one whole spin, from the start sound to the hand-over of the win to
// the count-out, inside this one handler. Nothing else of the game runs meanwhile.

#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/board.h"
#include "presentation/notices.h"
#include "presentation/reels.h"
#include "presentation/screen.h"
#include "rules/betting.h"
#include "rules/payout.h"

namespace {
constexpr int kStartCue = 2;
}

void TForm1::BitBtn3Click() {
  Program& p = program_;
  GameState& s = p.State;
  if (s.BetLines <= 0) return;
  PlayCue(p, kStartCue);
  StopNoticeTimer(p);
  s.NoticePhase = 0;
  BitBtn1.Enabled = false;
  BitBtn2.Enabled = false;
  BitBtn3.Enabled = false;
  DrawLamps(p, 0, 0);
  StartSpin(p);
  s.SpinFrame = 0;
  s.LampStep = 0;
  SpinLoop(p);
  const std::int32_t total = EvaluateLines(p);
  StartPayout(p, total);
  SnapshotScreen(p);
  StartNoticeTimer(p);
  ClearBet(p);
  BitBtn1.Enabled = true;
  BitBtn2.Enabled = true;
  BitBtn3.Enabled = true;
  // Only a spin on the last credits that won nothing ends the game: a win leaves
  // PayoutPending above 0, and its count-out brings the credits back.
  if (s.Credits == 0 && s.PayoutPending == 0) {
    gamestart.Enabled = true;
    gameload.Enabled = false;
    gamesave.Enabled = false;
    BitBtn1.Enabled = false;
    BitBtn2.Enabled = false;
    BitBtn3.Enabled = false;
  }
}
