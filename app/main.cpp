// The program entry: the real backend (the game window on the screen, the sounds on the
// sound device), then the program itself, which creates its windows and runs until the
// game window closes. No argument is read; the one thing read from the environment is
// what the launcher could not do for the player (app/start_problem.h).
#include <cstdlib>

#include "app/program.h"
#include "app/start_problem.h"
#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"

int main(int argc, char** argv) {
  sdl::SdlSound sound;
  qtui::QtBackend backend(argc, argv, sound);
  Program program(backend);
  // Better than before: a launcher that could not make the game folder says why here,
  // where a player started from the desktop's menu sees it.
  if (const char* told = std::getenv("ZANDORIK_START_PROBLEM")) ShowStartProblem(program, told);
  program.Run();
  return 0;
}
