// Feeds arbitrary bytes to the score-file loader as "pts.dat", in a game laid out as
// after New game on the headless backend. The file errors of the loader are the
// expected way to refuse a file; anything else (a crash, a sanitizer report, another
// exception) is a finding, and so is a load that leaves the credits or the hi-score
// negative, which no game can reach.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "persistence/score_file.h"
#include "platform/errors.h"
#include "platform/sim/sim_backend.h"
#include "tests/support/test_files.h"

namespace {

struct Game {
  Game() : sim(dir.path()) {
    testing_support::WriteGameData(dir);
    program = std::make_unique<Program>(sim);
    program->Run();
    sim.Choose(program->Form1->gamestart);
    sim.Advance(600);
  }
  testing_support::TempDir dir;
  sim::SimBackend sim;
  std::unique_ptr<Program> program;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game* game = new Game;  // one program for the whole run
  Program& p = *game->program;
  testing_support::WriteBytes(game->dir.File("pts.dat"),
                              std::vector<std::uint8_t>(data, data + size));
  p.State.Credits = 47;
  p.State.HiScore = 1000;
  try {
    p.Form1->LoadScores();
  } catch (const plat::EInOutError&) {
    return 0;
  }
  if (p.State.Credits < 0 || p.State.HiScore < 0) std::abort();
  return 0;
}
