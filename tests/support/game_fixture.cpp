#include "tests/support/game_fixture.h"

namespace testing_support {

GameFixture::GameFixture(const DataLengths& lengths, bool show, std::vector<std::uint8_t> score)
    : sim(dir.path()) {
  WriteGameData(dir, lengths, std::move(score));
  Start(show);
}

void GameFixture::Start(bool show) {
  program.reset();
  program = std::make_unique<Program>(sim);
  if (show) program->Run();
}

void GameFixture::NewGameAndFill() {
  sim.Choose(form().gamestart);
  sim.Advance(51 * 10);
}

std::vector<std::string> GameFixture::SoundsSince(std::size_t from) const {
  std::vector<std::string> names;
  for (std::size_t i = from; i < sim.sounds.size(); ++i) names.push_back(sim.sounds[i].name);
  return names;
}

}  // namespace testing_support
