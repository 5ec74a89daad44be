// The Save and Load menu commands: a notice plate on the board for two seconds, during
// which the game handles nothing, then the score file.

#include "app/intervals.h"
#include "app/program.h"
#include "app/zandorik40.h"
#include "components/Stopw.h"
#include "persistence/score_file.h"
#include "platform/application.h"
#include "presentation/board.h"
#include "presentation/notices.h"
#include "presentation/screen.h"
#include "presentation/sheet_layout.h"

// When the file cannot be written, the save plate stays on the board and the notice timer
// stays stopped until something else draws there or starts it.
void TForm1::gamesaveClick() {
  Program& p = program_;
  // The close box during the notice closes the window only once the file is written.
  const plat::Dispatcher::FinishBeforeClosing finish(p.Application.Events());
  StopNoticeTimer();
  SaveNoticeArea(screen());
  DrawPlate(screen(), sheet::kSaveNotice);
  TellPlate(plat::NoticeMeaning::kSave);
  // Save counts its two seconds from when the plate is up.
  WaitMilliseconds(StopWatch1, p.platform, kNoticeHoldMs);
  if (const auto error = WriteScoreFile(p.platform, p.State.Credits, p.State.HiScore)) {
    throw *error;
  }
  RestoreNoticeArea(screen());
  StartNoticeTimer();
  TellPlateDone(plat::NoticeMeaning::kSave);
}

// When the file cannot be read, the load plate stays on the board, the notice timer stays
// stopped and Load stays enabled; a byte already read stays merged.
void TForm1::gameloadClick() {
  Program& p = program_;
  const plat::Dispatcher::FinishBeforeClosing finish(p.Application.Events());
  // Load counts its two seconds from before the plate is drawn.
  StopWatch1.Start();
  StopNoticeTimer();
  SaveNoticeArea(screen());
  DrawPlate(screen(), sheet::kLoadNotice);
  TellPlate(plat::NoticeMeaning::kLoad);
  WaitUntilElapsed(StopWatch1, p.platform, kNoticeHoldMs);
  LoadScores();
  FinishLoad();
  TellPlateDone(plat::NoticeMeaning::kLoad);
  TellCounters();
}

void TForm1::LoadScores() {
  const ScoreFileRead read = ReadScoreFile(program_.platform);
  MergeScores(program_.State, read);
  // The handler that loads stops here, with the error in the error box.
  if (read.error) throw *read.error;
}

void TForm1::FinishLoad() {
  // Load is offered once per game; only the next New game offers it again.
  gameload.Enabled = false;
  RestoreNoticeArea(screen());
  StartNoticeTimer();
  // Kept as the game always did it: no snapshot follows, so a repaint before the next
  // snapshot shows the counters as they were before the load.
  DrawScores(screen(), program_.State);
}
