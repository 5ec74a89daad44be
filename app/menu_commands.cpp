// The menu commands of the game shell: New game, End game, Version and the help file.
// (Load and Save are in score_commands.cpp.)

#include "app/intervals.h"
#include "app/program.h"
#include "app/version1.h"
#include "app/zandorik40.h"
#include "platform/application.h"
#include "presentation/board.h"
#include "presentation/notices.h"
#include "presentation/screen.h"
#include "presentation/sheet_layout.h"

namespace {
constexpr std::int32_t kStartingCredits = 50;
constexpr const char* kHelpFile = "ZANDORIK.HLP";
}  // namespace

// A missing or unreadable score file ends New game at its first step, with the file's
// error in the error box: nothing else changes and New game stays available. The game
// never creates the file itself, so a game can only start when "pts.dat" is present.
void TForm1::gamestartClick() {
  Program& p = program_;
  GameState& s = p.State;
  LoadScores();
  FinishLoad();
  // The credits just read are thrown away; the hi-score read stays.
  s.Credits = 0;
  s.PayoutPending = kStartingCredits;
  Timer_add.SetInterval(kCountOutFillMs);
  SetOuterSize(window::kOuterSizeInGame.x, window::kOuterSizeInGame.y);
  s.BetLines = 0;
  s.LampStep = 0;
  s.BonusMode = 0;
  s.ChanceMode = 0;
  s.BonusNoticeDelay = 0;
  s.NoticePhase = 0;
  // CenterBias, FanfareKind, SpinFrame, the cells, LineWon, BlinkPhase and NoticeShown
  // carry over from the last game, as they always did.
  SetupBoard();
  DrawCells(screen(), s);
  told_notice_ = kNoNotice;
  TellBoardPlaces();
  TellBoard();
  TellCounters();
  TellLinesBet();
  gamestart.Enabled = false;
  // Load was disabled by the load above; a new game offers it again.
  gameload.Enabled = true;
  gamesave.Enabled = true;
  SetPlayButtonsEnabled(true);
  SnapshotScreen(screen());
}

void TForm1::SetupBoard() {
  GameState& s = program_.State;
  PlaceCells(s);
  // The paint runs now, so that a repaint still pending (New game has just resized the
  // window) is done with before the board goes on and cannot paint over it later.
  Repaint();
  BitBtn1.Visible = true;
  BitBtn2.Visible = true;
  BitBtn3.Visible = true;
  Label1.Visible = true;
  Label2.Visible = true;
  DrawBoard(screen(), s);
}

// Closes the window the way its close box does; nothing is asked and nothing is saved.
void TForm1::gameendClick() {
  Close();
}

// Kept as the game always did it: the notice timer is not started again afterwards, so
// no notice blinks (not even the game-over one) until a spin, Save, Load or New game.
void TForm1::N2Click() {
  Program& p = program_;
  StopNoticeTimer();
  FormStyle = plat::TFormStyle::fsNormal;
  // The dialog covers the board; the window repaints from this snapshot afterwards.
  SnapshotScreen(screen());
  // The dialog's modal loop keeps the game window's timers ticking meanwhile.
  p.platform.ShowModal(*p.AboutBox);
}

// As with Version, the notice timer stays stopped afterwards. The help window is the
// program's own and runs beside the game; a missing help file is its to report.
void TForm1::K2Click() {
  Program& p = program_;
  StopNoticeTimer();
  FormStyle = plat::TFormStyle::fsNormal;
  SnapshotScreen(screen());
  p.Application.HelpFile = kHelpFile;
  // Better than a title of the file's own: the help window is titled as the item.
  p.Application.HelpTitle = K2.Caption;
  p.Application.HelpCommand(plat::HELP_CONTENTS, 0);
}
