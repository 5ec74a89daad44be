#include "tools/odds/odds_play.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "rules/game_state.h"
#include "rules/outcome.h"
#include "rules/payout.h"

namespace odds {

void Tally::Merge(const Tally& o) {
  spins += o.spins;
  paid += o.paid;
  hits += o.hits;
  paid_batches.Merge(o.paid_batches);
  hit_batches.Merge(o.hit_batches);
  for (auto [mine, theirs] : {std::pair{&bonus, &o.bonus}, std::pair{&chance, &o.chance}}) {
    mine->spins += theirs->spins;
    mine->starts += theirs->starts;
    mine->run_spins += theirs->run_spins;
  }
  for (int c = 0; c < kColumns; ++c) {
    column_spins[c] += o.column_spins[c];
    for (int s = 0; s < 8; ++s) {
      cells[c][s] += o.cells[c][s];
      cells_squared[c][s] += o.cells_squared[c][s];
    }
  }
  for (int t = 0; t <= kMaxTotal; ++t) totals[t] += o.totals[t];
}

namespace {

// splitmix64's finaliser: a bijection of 64-bit values whose every output bit depends
// on every input bit.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// The chunk's times of day: splitmix64 from a starting point that hashes the seed and
// the chunk's index together (two rounds of the mixer), mapped onto the milliseconds of
// the day by a 64 x 64 -> 128-bit product (no visible bias). Every (seed, chunk) pair so
// starts at its own unrelated place of the generator's cycle of 2^64, and two runs of
// different seeds share no spins. (Adding the seed into the starting point made seed
// s + 1's stream seed s's shifted by one draw: runs of neighbouring seeds played nearly
// the same spins.)
class TimeStream {
 public:
  TimeStream(std::uint64_t seed, std::uint64_t chunk)
      : state_(Mix(Mix(seed + kGolden) ^ (chunk * 0xD1B54A32D192ED03u))) {}
  std::uint32_t NextMillisecond() {
    const std::uint64_t z = Mix(state_ += kGolden);
    return static_cast<std::uint32_t>((static_cast<u128>(z) * kMillisecondsPerDay) >> 64);
  }

 private:
  static constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15u;
  std::uint64_t state_;
};

}  // namespace

GameState FreshState(int lines) {
  GameState s;
  s.PayTable = kPayTable;
  s.BetLines = lines;
  return s;
}

Column ColumnOf(int bonus, int chance, std::int32_t spin_value) {
  if (bonus == 1) return kBonus;
  if (chance == 1) {
    switch (ChanceSymbolOfSpinValue(spin_value)) {
      case 1:
        return kChance1;
      case 2:
        return kChance2;
      case 4:
        return kChance4;
      default:
        break;
    }
  }
  return kNoMode;
}

void PlayChunk(int lines, std::uint64_t seed, std::uint64_t chunk, std::uint64_t spins, Tally& out,
               const std::function<void(std::uint64_t)>& on_batch) {
  GameState s = FreshState(lines);
  plat::RandomGenerator random;
  TimeStream times(seed, chunk);
  OutcomeNotes notes;
  for (std::uint64_t i = 0; i < kWarmUpSpins; ++i) {
    s.BetLines = lines;
    RollOutcome(s, random, plat::TimeOfDay::FromMillisecondOfDay(times.NextMillisecond()));
  }
  // Whether the mode's run in force began among the counted spins (its length counts).
  bool bonus_counted = false, chance_counted = false;

  std::uint64_t batch_paid = 0, batch_hits = 0, batch_spins = 0;
  for (std::uint64_t i = 0; i < spins; ++i) {
    const int bonus = s.BonusMode, chance = s.ChanceMode;
    s.BetLines = lines;
    RollOutcome(s, random, plat::TimeOfDay::FromMillisecondOfDay(times.NextMillisecond()), &notes);
    const std::int32_t total = EvaluateAllLines(s);
    // As the game does between spins: the next spin starts with no line won, and the
    // count-out's end has cleared the fanfare class.
    s.LineWon = {};
    s.FanfareKind = 0;

    out.paid += static_cast<std::uint64_t>(total);
    out.hits += total > 0;
    ++out.totals[total];
    batch_paid += static_cast<std::uint64_t>(total);
    batch_hits += total > 0;
    out.bonus.spins += bonus;
    out.chance.spins += chance;
    out.bonus.run_spins += bonus && bonus_counted;
    out.chance.run_spins += chance && chance_counted;
    out.bonus.starts += notes.bonus_started;
    out.chance.starts += notes.chance_started;
    bonus_counted = bonus_counted || notes.bonus_started;
    chance_counted = chance_counted || notes.chance_started;

    const Column column = ColumnOf(bonus, chance, notes.spin_value);
    ++out.column_spins[column];
    // The nine cells' counts by symbol, eight bits each, in one register (counting into
    // an array in memory chains each increment on the one before).
    std::uint64_t seen = 0;
    for (std::int32_t symbol : s.CellSymbol) seen += std::uint64_t{1} << (8 * symbol);
    for (int symbol = 1; symbol <= 7; ++symbol) {
      const std::uint64_t count = (seen >> (8 * symbol)) & 0xFF;
      out.cells[column][symbol] += count;
      out.cells_squared[column][symbol] += count * count;
    }

    if (++batch_spins == kBatchSpins || i + 1 == spins) {
      out.paid_batches.Add(batch_paid, batch_spins);
      out.hit_batches.Add(batch_hits, batch_spins);
      if (on_batch) on_batch(batch_spins);
      batch_paid = batch_hits = batch_spins = 0;
    }
  }
  out.spins += spins;

  // A mode still in force is followed to its end, so that every run begun in this chunk
  // is counted whole; runs begun meanwhile are not counted.
  bool follow_bonus = s.BonusMode == 1 && bonus_counted;
  bool follow_chance = s.ChanceMode == 1 && chance_counted;
  while (follow_bonus || follow_chance) {
    s.BetLines = lines;
    RollOutcome(s, random, plat::TimeOfDay::FromMillisecondOfDay(times.NextMillisecond()));
    follow_bonus = follow_bonus && s.BonusMode == 1;
    follow_chance = follow_chance && s.ChanceMode == 1;
    out.bonus.run_spins += follow_bonus;
    out.chance.run_spins += follow_chance;
  }
}

Tally Play(const PlayOptions& options, const std::function<void(std::uint64_t)>& progress) {
  const std::uint64_t chunks = (options.spins + kChunkSpins - 1) / kChunkSpins;
  const auto chunk_spins = [&](std::uint64_t chunk) {
    return std::min(kChunkSpins, options.spins - chunk * kChunkSpins);
  };
  const int threads = static_cast<int>(
      std::clamp<std::uint64_t>(options.threads, 1, std::max<std::uint64_t>(chunks, 1)));

  // Finished chunks wait in a window of slots until every chunk before them has been
  // merged; a worker takes a new chunk only while it fits into the window, which bounds
  // the memory whatever the run's length.
  const std::uint64_t window = static_cast<std::uint64_t>(threads) * 4;
  std::vector<std::unique_ptr<Tally>> slots(window);
  std::mutex mutex;
  std::condition_variable changed;
  std::uint64_t next_chunk = 0, merged = 0;
  std::atomic<std::uint64_t> played{0};

  const auto worker = [&] {
    for (;;) {
      std::uint64_t chunk;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return next_chunk == chunks || next_chunk < merged + window; });
        if (next_chunk == chunks) return;
        chunk = next_chunk++;
      }
      auto tally = std::make_unique<Tally>();
      PlayChunk(options.lines, options.seed, chunk, chunk_spins(chunk), *tally,
                [&](std::uint64_t n) { played.fetch_add(n, std::memory_order_relaxed); });
      {
        std::lock_guard lock(mutex);
        slots[chunk % window] = std::move(tally);
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker);

  Tally total;
  while (merged < chunks) {
    std::unique_ptr<Tally> ready;
    {
      std::unique_lock lock(mutex);
      changed.wait_for(lock, std::chrono::milliseconds(100),
                       [&] { return slots[merged % window] != nullptr; });
      ready = std::move(slots[merged % window]);
    }
    if (ready) {
      total.Merge(*ready);
      {
        std::lock_guard lock(mutex);
        ++merged;
      }
      changed.notify_all();
    }
    if (progress) progress(played.load(std::memory_order_relaxed));
  }
  for (std::thread& t : pool) t.join();
  return total;
}

}  // namespace odds
