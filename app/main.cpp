// The program entry: the real backend (the game window on the screen, the sounds on the
// sound device), then the program itself, which creates its windows and runs until the
// game window closes. No argument is read.
#include "app/program.h"
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
  qtui::QtBackend backend(argc, argv);
  Program program(backend);
  program.Run();
  return 0;
}
