// The blinking notices: game over, bonus and big win, on the notice timer.

#include "app/intervals.h"
#include "app/program.h"
#include "app/zandorik40.h"
#include "presentation/notices.h"

void TForm1::Timer_messTimer() {
  GameState& s = program_.State;
  const std::int32_t kind = NoticeFor(s);
  ShowNotice(screen(), s, kind);
  TellNoticeShown(kind);
}

void TForm1::StartNoticeTimer() {
  Timer_mess.SetInterval(kNoticeBlinkMs);
}

void TForm1::StopNoticeTimer() {
  Timer_mess.SetInterval(0);
  TakeNoticeOff(screen(), program_.State);
  told_notice_ = kNoNotice;
}
