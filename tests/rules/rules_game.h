#pragma once
// A whole program on the headless backend, like the shared game fixture, whose backend
// also notes the game state at the moment each sound starts: that tells whether a bet's
// credit left before or after its sound, or what a count-out tick had done by its pay
// sound.

#include <functional>
#include <memory>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/sim/sim_backend.h"
#include "tests/support/test_files.h"

namespace rules_testing {

struct StateAtSound {
  std::string name;
  std::int64_t at = 0;
  GameState state;
  std::uint32_t count_out_interval = 0;  // Timer_add's interval when the sound began
};

class ProbingSim : public sim::SimBackend {
 public:
  using sim::SimBackend::SimBackend;
  bool PlaySound(const std::string& path, bool loop, bool async) override;

  Program* program = nullptr;
  std::vector<StateAtSound> heard;
};

class RulesGame {
 public:
  // Writes the game's data files, starts the program (FormCreate runs) and lays the
  // controls out as New game leaves them: buttons shown and enabled.
  explicit RulesGame(const testing_support::DataLengths& lengths = {});

  testing_support::TempDir dir;
  ProbingSim sim;
  std::unique_ptr<Program> program;

  Program& p() { return *program; }
  TForm1& form() { return *program->Form1; }
  GameState& state() { return program->State; }

  // Runs `body` as one event handler of the game window.
  void Handle(const std::function<void()>& body);
  // Sounds heard since index `from`, by name.
  std::vector<std::string> SoundsSince(std::size_t from) const;
  // The enabled state of MAXBET, BET and START.
  std::vector<bool> PlayButtons();
  // New game's fill of the 50 starting credits, as New game leaves it: no credits, 50
  // pending, the count-out at 10 ms and the modes cleared.
  void StartFill();
  // START's steps without the reel animation (which takes far longer to run headless
  // than everything else), for a soak of thousands of spins: the draw at the present time
  // of day, the evaluation, the count-out, the cleared bet, the buttons back, and game
  // over when nothing is left. One handler; does nothing when START could not be clicked.
  void SpinWithoutReels();
};

// A board of nine symbols, row by row.
GameState::Cells Board(std::initializer_list<int> symbols);

}  // namespace rules_testing
