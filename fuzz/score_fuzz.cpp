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

#include "persistence/score_file.h"
#include "platform/errors.h"
#include "tests/support/game_fixture.h"

namespace {

// The game fixture of the tests, with New game's fill counted in.
testing_support::GameFixture* StartGame() {
  auto* game = new testing_support::GameFixture;
  game->sim.Choose(game->form().gamestart);
  game->sim.Advance(600);
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing_support::GameFixture* game = StartGame();  // one program for the whole run
  Program& p = game->p();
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
