// One whole game, scripted, on the headless backend: the intro, New game, bets by hand
// and by MAXBET, a spin that wins and one that does not, the version box during a
// count-out, Save and Load, play down to game over, the help file, a second New game
// and End game. Its trace is compared with tests/game/golden/whole_game.trace.
//
// When the game is meant to behave differently, regenerate the expected trace and
// review its diff before committing it:
//
//   ZANDORIK_UPDATE_GOLDEN=1 build/tests/game/game_test --gtest_filter='GoldenTrace.*'

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gtest/gtest.h"
#include "rules/pay_lines.h"
#include "rules/payout.h"
#include "tests/game/trace_recorder.h"

namespace game_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every search for a draw starts at 09:00:00.000, so the script depends on nothing
// but the game.
constexpr std::uint32_t kSearchFrom = 9 * 3'600'000;

std::int32_t Total(const GameState& s) {
  const unsigned won = WonLines(s);
  std::int32_t total = 0;
  for (int n = 1; n <= kLineCount; ++n) {
    if (won & (1u << n)) total += s.PayTable[s.CellSymbol[kPayLines[n - 1].cells[0]]];
  }
  return total;
}

class Script {
 public:
  Script() : run_({.score = Bytes{44, 220}, .show = false}), trace_(run_) {}

  TForm1& form() { return run_.form(); }
  GameFixture& run() { return run_; }
  const std::string& Text() const { return trace_.Text(); }

  void ShowWindow() {
    trace_.Note("show the window");
    run_.program->Run();
  }
  void Advance(std::int64_t ms) {
    trace_.Note("advance " + std::to_string(ms));
    run_.sim.Advance(ms);
  }
  void Choose(plat::TMenuItem& item, const char* what) {
    trace_.Note(std::string("choose ") + what);
    run_.sim.Choose(item);
  }
  void Click(plat::TBitBtn& button, const char* what) {
    trace_.Note(std::string("click ") + what);
    run_.sim.Click(button);
  }
  // START at the first moment from 09:00 on whose draw gives what `wanted` asks.
  void Spin(const char* what, const std::function<bool(const GameState&)>& wanted) {
    const auto when = FindDrawTime(run_.state(), wanted, kSearchFrom);
    ASSERT_TRUE(when) << what;
    const plat::TimeOfDay t = plat::TimeOfDay::FromMillisecondOfDay(*when);
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.second,
                  t.millisecond);
    trace_.Note(std::string("time of day ") + clock + " for " + what);
    run_.sim.SetTimeOfDay(t);
    Click(form().BitBtn3, "START");
  }

 private:
  GameFixture run_;
  TraceRecorder trace_;
};

void PlayWholeGame(Script& s) {
  TForm1& f = s.form();
  s.ShowWindow();
  s.Advance(1000);
  s.Choose(f.gamestart, "New game");
  s.Advance(600);
  for (int i = 0; i < 3; ++i) s.Click(f.BitBtn2, "BET");
  s.Spin("a small win", [](const GameState& g) {
    const std::int32_t total = Total(g);
    return total > 0 && total <= 20;
  });
  s.Advance(300);
  s.run().sim.SetModalScript([&s](plat::TForm&) { s.run().sim.Advance(500); });
  s.Choose(f.N2, "Version (open for 500 ms)");
  s.Advance(4000);
  s.Click(f.BitBtn1, "MAXBET");
  s.Advance(2500);
  s.Spin("a loss", [](const GameState& g) { return WonLines(g) == 0; });
  s.Advance(700);
  s.Choose(f.gamesave, "Save");
  s.Advance(700);
  s.Choose(f.gameload, "Load");
  s.Advance(700);
  for (int round = 0; round < 20 && s.run().state().Credits > 0; ++round) {
    s.Click(f.BitBtn1, "MAXBET");
    s.Advance(2500);
    s.Spin("a loss", [](const GameState& g) { return WonLines(g) == 0; });
    s.Advance(700);
  }
  s.Advance(2500);
  s.Choose(f.K2, "help");
  s.Advance(1500);
  s.Choose(f.gamestart, "New game");
  s.Advance(600);
  s.Choose(f.gameend, "End game");
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first difference, with a few lines of each side, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const auto e = Lines(expected);
  const auto a = Lines(actual);
  std::size_t i = 0;
  while (i < e.size() && i < a.size() && e[i] == a[i]) ++i;
  std::string out = "first difference at line " + std::to_string(i + 1) + "\n";
  for (std::size_t k = i; k < i + 8 && k < e.size(); ++k) out += "- " + e[k] + "\n";
  for (std::size_t k = i; k < i + 8 && k < a.size(); ++k) out += "+ " + a[k] + "\n";
  return out;
}

TEST(GoldenTrace, AWholeGame) {
  Script script;
  PlayWholeGame(script);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(script.run().sim.MainWindowClosed());
  const std::string actual = script.Text();

  const std::string golden = std::string(ZANDORIK_GOLDEN_DIR) + "/whole_game.trace";
  if (const char* update = std::getenv("ZANDORIK_UPDATE_GOLDEN"); update && *update) {
    std::ofstream(golden) << actual;
    GTEST_SKIP() << "wrote " << golden;
  }
  const std::string expected = ReadText(golden);
  if (expected == actual) return;
  const std::string kept = std::string(ZANDORIK_TRACE_OUT_DIR) + "/whole_game.trace";
  std::ofstream(kept) << actual;
  ADD_FAILURE() << "the game played differently from " << golden << "\n"
                << FirstDifference(expected, actual) << "whole trace: " << kept
                << "\n(diff -u the two; if the change is meant, regenerate with "
                   "ZANDORIK_UPDATE_GOLDEN=1)";
}

}  // namespace
}  // namespace game_test
