#pragma once
// The one fixture of the game's tests: a whole program on the headless backend, in a
// fresh directory with the game's data files (the test sheet and silent sounds), for
// tests that press buttons, choose menu items, move virtual time and look at what came
// out: the state, the surface, the sounds, the error boxes and the files.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/sim/sim_backend.h"
#include "rules/game_state.h"
#include "tests/support/test_files.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

struct GameSetup {
  DataLengths lengths{};
  // The score file's bytes; none for a directory without one.
  std::optional<Bytes> score = Bytes{0, 0};
  // Shows the window, so that its first paint (the intro) runs.
  bool show = true;
  // MAXBET, BET and START shown and enabled, as New game leaves them, without a game.
  bool play_buttons_ready = false;
  // Notes the game state at the moment each sound starts (in `heard`): that tells
  // whether a bet's credit left before or after its sound, or what a count-out tick
  // had done by its pay sound.
  bool state_at_sounds = false;
};

// A window whose play buttons are ready without a game, watched at each sound: for the
// tests of betting and the count-out, which set the state themselves.
inline const GameSetup kRulesGame{
    .show = false, .play_buttons_ready = true, .state_at_sounds = true};

struct StateAtSound {
  std::string name;
  std::int64_t at = 0;
  GameState state;
  std::uint32_t count_out_interval = 0;  // Timer_add's interval when the sound began
};

class GameFixture {
 public:
  explicit GameFixture(const GameSetup& setup = {});
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  // Starts (or restarts) the program on the files as they are now (FormCreate runs)
  // and, when told to, shows the window.
  void Start(bool show = true);
  // Shows the window of a program started without; its first paint plays the intro.
  void Show() { program->Run(); }

  TempDir dir;
  sim::SimBackend sim;  // sim.OnIdleStep looks at the game during a busy wait
  std::unique_ptr<Program> program;
  std::vector<StateAtSound> heard;  // with GameSetup::state_at_sounds

  Program& p() { return *program; }
  TForm1& form() { return *program->Form1; }
  GameState& state() { return program->State; }
  plat::Bitmap& surface() { return program->Form1->Canvas; }
  Screen screen() { return program->Form1->screen(); }
  std::string ScorePath() const { return dir.File("pts.dat"); }

  // Runs `body` as one event handler of the game window.
  void Handle(const std::function<void()>& body);
  // New game, then the 50 starting credits counted in (51 ticks of 10 ms).
  void NewGameAndFill();
  // `lines` presses of BET.
  void Bet(int lines);
  // START at the first time of day from `from_ms` on whose draw gives what `wanted`
  // asks of the state after it; false (and no click) when none is found.
  bool SpinWhere(const std::function<bool(const GameState&)>& wanted, std::uint32_t from_ms = 0);
  // Sound names played since the index `from` of sim.sounds.
  std::vector<std::string> SoundsSince(std::size_t from) const;
  // The enabled state of MAXBET, BET and START.
  std::vector<bool> PlayButtons();
};

// The first millisecond of the day from `from_ms` on (searching `span_ms` of them)
// whose draw, made on a copy of `state`, satisfies `wanted`.
std::optional<std::uint32_t> FindDrawTime(const GameState& state,
                                          const std::function<bool(const GameState&)>& wanted,
                                          std::uint32_t from_ms = 0,
                                          std::uint32_t span_ms = 2'000'000);

}  // namespace testing_support
