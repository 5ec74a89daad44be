#pragma once
// TForm1: the game window, with every control, timer, component and menu item of its
// design, in declaration order, and its event handlers. The handlers' bodies live with
// the subsystem each belongs to (rules/, presentation/, persistence/, app/); they reach
// the game state and the window through the program object.

#include <array>

#include "components/Stopw.h"
#include "components/WavePlay.h"
#include "platform/controls.h"
#include "platform/timer.h"

class Program;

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

  // The players of cues 0 to 6, in cue order.
  std::array<TPlayerWave*, 7> CuePlayers() {
    return {&PlayerWave1, &PlayerWave2, &PlayerWave3, &PlayerWave4,
            &PlayerWave5, &PlayerWave6, &PlayerWave7};
  }

  void FormCreate();         // app/zandorik40.cpp
  void FormPaint();          // presentation/screen.cpp
  void FormClose();          // app/zandorik40.cpp
  void gamestartClick();     // app/menu_commands.cpp
  void gameloadClick();      // persistence/score_commands.cpp
  void gamesaveClick();      // persistence/score_commands.cpp
  void gameendClick();       // app/menu_commands.cpp
  void N2Click();            // app/menu_commands.cpp
  void K2Click();            // app/menu_commands.cpp
  void BitBtn1Click();       // rules/betting.cpp
  void BitBtn2Click();       // rules/betting.cpp
  void BitBtn3Click();       // rules/spin_cycle.cpp
  void Timer_lampTimer();    // presentation/board.cpp
  void Timer_addTimer();     // rules/payout.cpp
  void Timer_messTimer();    // presentation/notices.cpp
  void Timer_maxbetTimer();  // rules/betting.cpp

 private:
  Program& program_;
};

// Plays one of the seven sound cues of the game window (see components/sound_cues.h).
void PlayCue(Program& program, int cue);
