/*
 * Sets up a program on the headless backend and plays it through clicks, menu choices and virtual
 * time. The data files are written and the sound hook is set before Start, so the program finds
 * both in place. A wanted spin is found by trying draws on copies of the state, after which the
 * clock is set to the time found and START is clicked.
 */
#include "tests/support/game_fixture.h"

#include <unistd.h>

#include "platform/random.h"
#include "rules/outcome.h"

namespace testing_support {

GameFixture::GameFixture(const GameSetup& setup) : sim(dir.path()) {
  WriteGameData(dir, setup.lengths, setup.score.value_or(Bytes{}));
  // A missing score and an empty one both reach WriteGameData as no bytes; removing the file is
  // what tells them apart.
  if (!setup.score) ::unlink(ScorePath().c_str());
  if (setup.state_at_sounds) {
    sim.OnSoundStarted = [this](const sim::SoundPlay& play) {
      // No program is held while one is being constructed, at first or on a restart, so sounds
      // from that time are not noted.
      if (!program) return;
      heard.push_back(
          StateAtSound{play.name, play.at, program->State, program->Form1->Timer_add.Interval()});
    };
  }
  Start(setup.show);
  if (setup.play_buttons_ready) {
    for (plat::TBitBtn* b : {&form().BitBtn1, &form().BitBtn2, &form().BitBtn3}) {
      b->Visible = true;
      b->Enabled = true;
    }
  }
}

void GameFixture::Start(bool show) {
  // Destroys the old program before the new one is built; the assignment alone would build the new
  // one first, with both alive on the same backend.
  program.reset();
  program = std::make_unique<Program>(sim);
  if (show) program->Run();
}

void GameFixture::Handle(const std::function<void()>& body) {
  program->Application.Events().Run(body);
}

void GameFixture::NewGameAndFill() {
  sim.Choose(form().gamestart);
  sim.Advance(51 * 10);
}

void GameFixture::Bet(int lines) {
  for (int i = 0; i < lines; ++i) sim.Click(form().BitBtn2);
}

bool GameFixture::SpinWhere(const std::function<bool(const GameState&)>& wanted,
                            std::uint32_t from_ms) {
  const auto when = FindDrawTime(state(), wanted, from_ms);
  if (!when) return false;
  // The draw was predicted for this millisecond alone, so the clock has to stand at it when START
  // is clicked.
  sim.SetTimeOfDay(plat::TimeOfDay::FromMillisecondOfDay(*when));
  return sim.Click(form().BitBtn3);
}

std::vector<std::string> GameFixture::SoundsSince(std::size_t from) const {
  std::vector<std::string> names;
  for (std::size_t i = from; i < sim.sounds.size(); ++i) names.push_back(sim.sounds[i].name);
  return names;
}

std::vector<bool> GameFixture::PlayButtons() {
  return {form().BitBtn1.Enabled, form().BitBtn2.Enabled, form().BitBtn3.Enabled};
}

std::optional<std::uint32_t> FindDrawTime(const GameState& state,
                                          const std::function<bool(const GameState&)>& wanted,
                                          std::uint32_t from_ms, std::uint32_t span_ms) {
  for (std::uint32_t i = 0; i < span_ms; ++i) {
    // Wraps past midnight: from the last millisecond of the day the search goes on at 0, so the
    // result can be smaller than from_ms.
    const std::uint32_t ms = (from_ms + i) % plat::kMillisecondsPerDay;
    // A fresh copy and a fresh generator for each time tried, so that no draw is influenced by the
    // ones rejected before it.
    GameState s = state;
    plat::RandomGenerator random;
    RollOutcome(s, random, plat::TimeOfDay::FromMillisecondOfDay(ms));
    if (wanted(s)) return ms;
  }
  return std::nullopt;
}

}  // namespace testing_support
