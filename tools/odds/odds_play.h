#pragma once
// Playing the game's outcome draw and line evaluation many times over and counting what
// came out. A run of N spins is cut into chunks of kChunkSpins, each an independent
// sequence of spins with its own fresh game state and its own stream of times of day,
// derived from the run's seed and the chunk's index only; the chunks' tallies are exact
// integers merged in chunk order. So a run's result depends on its seed, its lines and
// its number of spins, never on how many threads played it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "rules/game_state.h"
#include "rules/pay_lines.h"

namespace odds {

inline constexpr std::uint64_t kChunkSpins = 1u << 16;
// The chain of modes and CenterBias forgets its start by a factor of about 0.95 a spin
// (CenterBias steps on with 1 in 10 round a cycle of six), so after these spins the fresh
// state's pull on a chunk is below 10^-20. Without them every chunk began with no mode
// and CenterBias 0, and each start pulled payback and hit rate down by a fixed amount:
// an offset of several standard errors at 10^10 spins.
inline constexpr std::uint64_t kWarmUpSpins = 1024;
// Spins per batch for the confidence intervals: far longer than a mode lasts, so the
// batches' sums are close to independent.
inline constexpr std::uint64_t kBatchSpins = 1u << 12;
inline constexpr std::uint32_t kMillisecondsPerDay = plat::kMillisecondsPerDay;
// The most a spin can pay: every line won with the best-paying symbol (all nine cells 7).
inline constexpr int kMaxTotal = kLineCount * *std::max_element(kPayTable.begin(), kPayTable.end());
// The most spins a run can count: their pay must fit the 64-bit sums.
inline constexpr std::uint64_t kMaxSpins = ~std::uint64_t{0} / kMaxTotal;

// The mode columns of the symbol-chance table. A spin belongs to the column of the modes
// in force when its draw begins (the draw itself may change them for the next spin). A
// ChanceMode spin whose spin value forces no symbol draws as with no mode and counts
// there; BonusMode wins over ChanceMode, as in the draw.
enum Column : int { kNoMode, kBonus, kChance1, kChance2, kChance4, kColumns };
Column ColumnOf(int bonus, int chance, std::int32_t spin_value);

// The state a run starts from: no mode, the pay table, `lines` bet.
GameState FreshState(int lines);

using u128 = unsigned __int128;

// Sums over batches of (x_b, n_b) for a ratio's variance: sum x_b^2, x_b n_b and n_b^2.
struct BatchMoments {
  u128 xx = 0, xn = 0, nn = 0;
  std::uint64_t batches = 0;
  void Add(std::uint64_t x, std::uint64_t n) {
    xx += static_cast<u128>(x) * x;
    xn += static_cast<u128>(x) * n;
    nn += static_cast<u128>(n) * n;
    ++batches;
  }
  void Merge(const BatchMoments& o) {
    xx += o.xx;
    xn += o.xn;
    nn += o.nn;
    batches += o.batches;
  }
};

struct ModeTally {
  std::uint64_t spins = 0;      // spins drawn with the mode in force
  std::uint64_t starts = 0;     // draws that started it
  std::uint64_t run_spins = 0;  // spins drawn under the runs begun by those starts
};

struct Tally {
  std::uint64_t spins = 0;
  std::uint64_t paid = 0;
  std::uint64_t hits = 0;  // spins that paid anything
  BatchMoments paid_batches, hit_batches;
  ModeTally bonus, chance;
  std::array<std::uint64_t, kColumns> column_spins{};
  // By column and symbol 1..7: cells that showed it, and the sum over spins of the
  // square of its count among the nine cells (for a confidence interval that allows for
  // cells of one spin being copied from each other).
  std::array<std::array<std::uint64_t, 8>, kColumns> cells{};
  std::array<std::array<std::uint64_t, 8>, kColumns> cells_squared{};
  std::array<std::uint64_t, kMaxTotal + 1> totals{};  // spins by their total pay

  void Merge(const Tally& o);
};

// Plays chunk `chunk` of a run with `seed`: `spins` spins with `lines` lines bet, adding
// to `out`, after its uncounted warm-up. Runs of a mode begun in the chunk and still
// going at its end are followed to their end for their length only; runs begun in the
// warm-up count towards the modes' shares but not their lengths. `on_batch` (if set) hears of every
// finished batch's spins.
void PlayChunk(int lines, std::uint64_t seed, std::uint64_t chunk, std::uint64_t spins, Tally& out,
               const std::function<void(std::uint64_t)>& on_batch = {});

struct PlayOptions {
  std::uint64_t spins = 0;
  int lines = 1;
  std::uint64_t seed = 1;
  int threads = 1;
};

// Plays the whole run on `threads` threads. `progress` (if set) is called now and then
// on the calling thread with the spins played so far.
Tally Play(const PlayOptions& options,
           const std::function<void(std::uint64_t done)>& progress = {});

}  // namespace odds
