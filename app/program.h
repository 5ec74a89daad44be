#pragma once
// The program object: everything one run of the game owns. The application object,
// the random generator, the one game state, the sprite sheet and the two windows.
// Game code reaches all of it through this object (there are no globals), so a test
// simply makes a fresh Program on the headless backend.

#include <memory>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/random.h"
#include "rules/game_state.h"

class TForm1;
class TAboutBox;

class Program {
 public:
  // Start-up up to the message loop: the application object creates the game window
  // (running FormCreate), then the version dialog, hidden.
  explicit Program(plat::Backend& backend);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the game window and runs the message loop until it closes.
  void Run();

  plat::Backend& platform;
  plat::TApplication Application;
  plat::RandomGenerator Random;  // seed 0 at start; only the outcome draw re-seeds
  GameState State;
  // The sprite sheet: created and loaded by FormCreate, released by FormClose.
  std::unique_ptr<plat::Bitmap> Sheet;
  plat::Bitmap SymbolStrip;  // cut from the sheet when it is loaded, released with it
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TAboutBox> AboutBox;

  // The sheet, or an empty bitmap once it is released (copies from it draw black).
  const plat::Bitmap& SheetBitmap() const;
};
