#pragma once
// TForm1: the game window, with every control, timer, component and menu item of its
// design, in declaration order, and its event handlers. Each handler writes out its
// steps in the game's order: the sounds and the controls here, the rules' state changes
// from rules/, the drawing from presentation/, the score file from persistence/.

#include <array>

#include "components/Stopw.h"
#include "components/WavePlay.h"
#include "components/sound_cues.h"
#include "platform/controls.h"
#include "platform/game_meaning.h"
#include "platform/timer.h"
#include "presentation/notices.h"
#include "presentation/screen_bundle.h"

class Program;

// Words the sprite sheet shows on its plates, in the design's Japanese, and where.
struct SheetWords {
  plat::Rect band;
  const char* words;
};
extern const std::array<SheetWords, 2> kSheetWords;

class TForm1 : public plat::TForm {
 public:
  explicit TForm1(Program& program);

  Program& program() const { return program_; }

  plat::TMainMenu MainMenu1;
  plat::TMenuItem game;
  plat::TMenuItem gamestart;
  plat::TMenuItem gameload;
  plat::TMenuItem gamesave;
  plat::TMenuItem K1;
  plat::TMenuItem gameend;
  plat::TMenuItem N1;
  plat::TTimer Timer_lamp;
  plat::TTimer Timer_add;
  plat::TTimer Timer_mess;
  plat::TMenuItem N2;
  plat::TTimer Timer_maxbet;
  TStopWatch StopWatch1;
  plat::TImage Image1;
  plat::TImage Image2;
  plat::TBitBtn BitBtn1;
  plat::TBitBtn BitBtn2;
  plat::TBitBtn BitBtn3;
  plat::TLabel Label1;
  plat::TLabel Label2;
  TPlayerWave PlayerWave1;
  TPlayerWave PlayerWave2;
  TPlayerWave PlayerWave3;
  TPlayerWave PlayerWave4;
  TPlayerWave PlayerWave5;
  TPlayerWave PlayerWave6;
  TPlayerWave PlayerWave7;
  plat::TMenuItem K2;
  plat::TImage Image3;

  // The players of the seven cues, in cue order.
  CuePlayerSet CuePlayers() {
    return {&PlayerWave1, &PlayerWave2, &PlayerWave3, &PlayerWave4,
            &PlayerWave5, &PlayerWave6, &PlayerWave7};
  }
  // What the drawing code draws on: the client area, the sheet and the three images.
  Screen screen();

  // The event handlers, one file of app/ per group.
  void FormCreate();         // zandorik40.cpp
  void FormClose();          // zandorik40.cpp
  void FormPaint();          // paint_handler.cpp
  void gamestartClick();     // menu_commands.cpp
  void gameendClick();       // menu_commands.cpp
  void N2Click();            // menu_commands.cpp
  void K2Click();            // menu_commands.cpp
  void gameloadClick();      // score_commands.cpp
  void gamesaveClick();      // score_commands.cpp
  void BitBtn1Click();       // betting_handlers.cpp
  void BitBtn2Click();       // betting_handlers.cpp
  void Timer_maxbetTimer();  // betting_handlers.cpp
  void BitBtn3Click();       // spin_handler.cpp
  void Timer_addTimer();     // count_out_handlers.cpp
  void Timer_lampTimer();    // count_out_handlers.cpp
  void Timer_messTimer();    // notice_handlers.cpp

  // Steps that more than one handler takes, each in the file of its first user.
  void PlayCue(Cue cue);
  // One bet, as BET and each step of the automatic bet take it: nothing when no line can
  // be bet; otherwise the bet sound to its end, the next line lit, one credit off SCORE.
  void TakeBet();
  // Every marker unlit and no lines bet; no credit is returned.
  void ClearBet();
  // The intro of the first paint; ends when its fanfare has played.
  void PlayIntro();
  // New game's board: any pending repaint done first, the controls shown, the board
  // drawn; the cells are drawn apart.
  void SetupBoard();
  // START's parts: the outcome drawn and the reels armed (nothing without a bet); the
  // reel animation to its end; one frame's wait; whether the reels still move.
  void StartSpin();
  void SpinLoop();
  void WaitFrame();
  bool SpinContinues();
  // The spin's lines evaluated and their fanfare played to its end; returns the win.
  std::int32_t EvaluateLines();
  // The win added to the count-out, which then runs with the lamp chaser (a count-out
  // already running goes on in its rhythm); nothing when it is 0.
  void StartPayout(std::int32_t total);
  // The notice timer at its blink interval (left undisturbed if it already runs), and
  // stopped with a shown notice taken off.
  void StartNoticeTimer();
  void StopNoticeTimer();
  // The score file read into the state; raises the error of the step that failed, after
  // merging what was read before it.
  void LoadScores();
  // What a successful load does after the file: Load no longer offered, the board
  // as it was, the blinking back and the counters drawn.
  void FinishLoad();
  void SetPlayButtonsEnabled(bool enabled);

  // What the drawing means, told to the platform (meaning_told.cpp): which control is
  // which part, the counters at rest, the lines bet, the board at rest, a spin's result,
  // a notice as it appears (a blinking one once until the notices start anew) and the
  // Save and Load plates.
  plat::GameMeaning& Meaning();
  void TellControls();
  void TellBoardPlaces();
  void TellCounters();
  void TellLinesBet();
  void TellBoard();
  void TellSpinEnded(std::int32_t total);
  void TellNoticeShown(std::int32_t kind);
  void TellPlate(plat::NoticeMeaning plate);
  void TellPlateDone(plat::NoticeMeaning plate);

 private:
  Program& program_;
  std::int32_t told_notice_ = kNoNotice;  // the blinking notice last told
};
