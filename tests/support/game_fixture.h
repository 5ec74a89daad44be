#pragma once
// A whole program on the headless backend, in a fresh directory with the game's data
// files (the test sheet and silent sounds), for tests that press buttons, choose menu
// items, move virtual time and look at what came out.

#include <memory>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/sim/sim_backend.h"
#include "tests/support/test_files.h"

namespace testing_support {

class GameFixture {
 public:
  // Writes the data files, then starts the program (FormCreate runs) and, unless told
  // not to, shows the window and lets its first paint (the intro) run.
  explicit GameFixture(const DataLengths& lengths = {}, bool show = true,
                       std::vector<std::uint8_t> score = {0, 0});

  // Starts (or restarts) the program on the files as they are now.
  void Start(bool show = true);

  TempDir dir;
  sim::SimBackend sim;
  std::unique_ptr<Program> program;

  Program& p() { return *program; }
  TForm1& form() { return *program->Form1; }
  GameState& state() { return program->State; }
  plat::Bitmap& surface() { return program->Form1->Canvas; }

  // New game, then the 50 starting credits counted in (51 ticks of 10 ms).
  void NewGameAndFill();
  // Sound names played since the index `from` of sim.sounds.
  std::vector<std::string> SoundsSince(std::size_t from) const;
};

}  // namespace testing_support
