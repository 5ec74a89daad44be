/*
 * Builds a whole program over a temporary directory and works its rules directly, so that a test
 * can set a state, run code as a handler and read back sounds and buttons. The constructor writes
 * the data files before it creates the program and hands the program to the backend last; from
 * then on the backend records the state at each sound. The helpers that change the game state do
 * so through Handle, inside the program's event queue.
 */
#include "tests/rules/rules_game.h"

#include "rules/betting.h"
#include "rules/outcome.h"
#include "rules/payout.h"

namespace rules_testing {

bool ProbingSim::PlaySound(const std::string& path, bool loop, bool async) {
  // Null until the constructor of RulesGame has finished making the Program, so sounds started
  // before that are played but not recorded.
  if (program) {
    const auto slash = path.find_last_of('/');
    // The copy of the state is taken before the base class starts the sound. A path without a
    // slash is kept whole as the name.
    heard.push_back(StateAtSound{slash == std::string::npos ? path : path.substr(slash + 1), Now(),
                                 program->State, program->Form1->Timer_add.Interval()});
  }
  return sim::SimBackend::PlaySound(path, loop, async);
}

RulesGame::RulesGame(const testing_support::DataLengths& lengths) : sim(dir.path()) {
  testing_support::WriteGameData(dir, lengths);
  program = std::make_unique<Program>(sim);
  sim.program = program.get();
  for (plat::TBitBtn* b : {&form().BitBtn1, &form().BitBtn2, &form().BitBtn3}) {
    b->Visible = true;
    b->Enabled = true;
  }
}

void RulesGame::Handle(const std::function<void()>& body) {
  program->Application.Events().Run(body);
}

std::vector<std::string> RulesGame::SoundsSince(std::size_t from) const {
  std::vector<std::string> names;
  for (std::size_t i = from; i < sim.sounds.size(); ++i) names.push_back(sim.sounds[i].name);
  return names;
}

std::vector<bool> RulesGame::PlayButtons() {
  return {form().BitBtn1.Enabled, form().BitBtn2.Enabled, form().BitBtn3.Enabled};
}

void RulesGame::StartFill() {
  Handle([this] {
    GameState& s = state();
    s.Credits = 0;
    s.PayoutPending = 50;
    s.BetLines = s.LampStep = s.BonusMode = s.ChanceMode = s.BonusNoticeDelay = 0;
    s.NoticePhase = 0;
    form().gamestart.Enabled = false;
    for (plat::TBitBtn* b : {&form().BitBtn1, &form().BitBtn2, &form().BitBtn3}) {
      b->Enabled = true;
    }
    form().Timer_add.SetInterval(10);
  });
}

void RulesGame::SpinWithoutReels() {
  // Tested outside Handle, so a START that could not be clicked runs no handler at all; a bet of
  // no lines still runs one, which ends before the draw.
  if (!form().BitBtn3.Visible || !form().BitBtn3.Enabled) return;
  Handle([this] {
    GameState& s = state();
    if (s.BetLines <= 0) return;
    TForm1& f = form();
    f.BitBtn1.Enabled = f.BitBtn2.Enabled = f.BitBtn3.Enabled = false;
    RollOutcome(p().State, p().Random, p().platform.UtcTimeOfDay());
    s.LineWon = {};
    const std::int32_t total = p().Form1->EvaluateLines();
    p().Form1->StartPayout(total);
    p().Form1->ClearBet();
    f.BitBtn1.Enabled = f.BitBtn2.Enabled = f.BitBtn3.Enabled = true;
    // Must follow StartPayout: with the last credit bet, a win still pending keeps the game going.
    if (s.Credits == 0 && s.PayoutPending == 0) {
      f.gamestart.Enabled = true;
      f.BitBtn1.Enabled = f.BitBtn2.Enabled = f.BitBtn3.Enabled = false;
      f.gameload.Enabled = f.gamesave.Enabled = false;
    }
  });
}

GameState::Cells Board(std::initializer_list<int> symbols) {
  GameState::Cells cells{};
  int i = 0;
  for (int s : symbols) cells[i++] = s;
  return cells;
}

}  // namespace rules_testing
