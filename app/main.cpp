// The program entry: the real backend (the game window on the screen, the sounds on the
// sound device), then the program itself, which creates its windows and runs until the
// game window closes. No argument is read.
#include "app/program.h"
#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"

int main(int argc, char** argv) {
  sdl::SdlSound sound;
  qtui::QtBackend backend(argc, argv, sound);
  Program program(backend);
  program.Run();
  return 0;
}
