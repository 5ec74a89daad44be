// One animation frame (the nine cell copies and presenting the changed part), one
// outcome draw, and one notice composition, each on a game laid out as after New game.

#include <benchmark/benchmark.h>

#include "presentation/board.h"
#include "presentation/notices.h"
#include "presentation/reels.h"
#include "presentation/screen.h"
#include "rules/outcome.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

void AnimationFrame(benchmark::State& state) {
  GameFixture fx;
  fx.NewGameAndFill();
  Program& p = fx.p();
  for (int i = 0; i < 9; ++i) p.State.CellSpeed[i] = 8;
  for (auto _ : state) {
    AdvanceStrips(p.State);
    DrawCells(p.Form1->screen(), p.State);
    // Presenting: what a backend sends to the screen is the changed part.
    benchmark::DoNotOptimize(p.Form1->Canvas.TakeChanged());
  }
}
BENCHMARK(AnimationFrame);

void OutcomeDraw(benchmark::State& state) {
  GameState s;
  s.BetLines = 3;
  plat::RandomGenerator random;
  std::uint32_t ms = 0;
  for (auto _ : state) {
    RollOutcome(s, random, plat::TimeOfDay::FromMillisecondOfDay(ms));
    ms = (ms + 7919) % plat::kMillisecondsPerDay;
    benchmark::DoNotOptimize(s.CellSymbol);
  }
}
BENCHMARK(OutcomeDraw);

void NoticeComposition(benchmark::State& state) {
  GameFixture fx;
  fx.NewGameAndFill();
  Program& p = fx.p();
  for (auto _ : state) {
    ComposeNotice(p.Form1->screen(), 138, 300, 104, 170, 296, 88);
    RestoreNoticeArea(p.Form1->screen());
  }
}
BENCHMARK(NoticeComposition);

}  // namespace

BENCHMARK_MAIN();
