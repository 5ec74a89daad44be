// Spins a second of the odds tool on one core: one chunk of the tool's run (the game's
// outcome draw, line evaluation and the tool's counting) per iteration, by lines bet.

#include <benchmark/benchmark.h>

#include "tools/odds/odds_play.h"

namespace {

void OddsSpins(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  std::uint64_t chunk = 0;
  for (auto _ : state) {
    odds::Tally tally;
    odds::PlayChunk(lines, 1, chunk++, odds::kChunkSpins, tally);
    benchmark::DoNotOptimize(tally.paid);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * odds::kChunkSpins));
  state.SetLabel("items = spins");
}
BENCHMARK(OddsSpins)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
