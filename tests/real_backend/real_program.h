#pragma once
// The real program for end-to-end tests: the real backend on Qt's offscreen screen and
// SDL's dummy sound driver, started in a fresh directory with the game's data files,
// exactly as main() starts it. A test script runs from inside the message loop and
// ends it by closing the window; a guard closes it if the script never does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"
#include "tests/support/qt/screen_probe.h"
#include "tests/support/test_files.h"

namespace real_test {

struct ErrorBoxSeen {
  std::string title;
  std::string text;
};

// Makes the working directory the given one while it lives (the game finds its files
// by bare name there).
class InDirectory {
 public:
  explicit InDirectory(const std::string& path);
  ~InDirectory();

 private:
  std::string previous_;
};

// Options of a start.
struct StartWith {
  bool sheet = true;
};

class RealProgram {
 public:
  // `translations`: the folder of the build's translations, loaded for the locale
  // variables as they are before the program starts (empty: none, as for a program that
  // finds none beside it).
  explicit RealProgram(StartWith with = {}, const std::string& translations = {});
  ~RealProgram();

  // Runs the message loop; `script` runs from inside it as soon as the loop runs.
  void Run(std::function<void()> script, int guard_ms = 20000);

  testing_support::TempDir dir;

 private:
  struct Files {
    Files(const testing_support::TempDir& dir, StartWith with);
  } files_;
  InDirectory in_dir_;

 public:
  sdl::SdlSound sound;
  qtui::QtBackend backend;
  qtui::ScreenProbe probe;
  std::vector<ErrorBoxSeen> error_boxes;
  std::unique_ptr<Program> program;

  TForm1& form() { return *program->Form1; }
  Program& p() { return *program; }
  int paints = 0;  // how often the game's paint handler ran
};

// Runs the event loop in small steps until `done` holds or `timeout_ms` passes;
// returns whether it holds.
bool WaitUntil(qtui::ScreenProbe& probe, const std::function<bool()>& done, int timeout_ms = 5000);

// From inside a script: New game, once the first paint is done, and its 50 credits
// counted in (a failed check ends the test).
void StartGame(RealProgram& rp);

// How many pixels of `shown` (the client area in device pixels, at a whole scale) are
// not the surface's pixel they enlarge, leaving out the places of shown controls; -1
// when `shown` is no whole enlargement of the surface.
int DifferingFromTheSurface(RealProgram& rp, const plat::Bitmap& shown);

// The arguments the Qt application object is made with.
int& TestArgc();
char** TestArgv();

}  // namespace real_test
