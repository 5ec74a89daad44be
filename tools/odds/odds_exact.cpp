#include "tools/odds/odds_exact.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/random.h"
#include "rules/game_state.h"
#include "rules/outcome.h"
#include "rules/payout.h"

namespace odds {

namespace {

// The draw below is the outcome draw's own order of random numbers, worked out once per
// millisecond for all 24 states together: the spin value and the nine cell values come
// first and do not depend on the state; what follows (mode starts and ends, the centre
// copying, CenterBias) takes its numbers in an order the modes decide. The pay is the
// game's own line evaluation, line by line. A test plays the same milliseconds through the game's
// draw itself, state by state, and gets the same counts.

// The spin value, nine cell values, and at most eight more numbers: a start draw, two end
// draws, the copying's draw and its three cells, and CenterBias's draw.
constexpr int kTailFirst = 1 + kCellCount;
constexpr int kDraws = kTailFirst + 8;

// The generator's seed after k + 1 steps from the re-seed m is step[k] * m + offset[k]
// (mod 2^32), so from one millisecond to the next each number moves on by step[k].
struct Steps {
  std::array<std::uint32_t, kDraws> step{}, offset{};
};
constexpr Steps kSteps = [] {
  Steps s;
  std::uint32_t a = 1, c = 0;
  for (int k = 0; k < kDraws; ++k) {
    a *= plat::RandomGenerator::kMultiplier;
    c = plat::RandomGenerator::Step(c);
    s.step[k] = a;
    s.offset[k] = c;
  }
  return s;
}();

// What random(n) gives for a seed, as the game's generator scales it.
inline std::int32_t Draw(std::uint32_t seed, std::int32_t n) {
  return plat::RandomGenerator::Scaled(seed, n);
}

// Spins of one millisecond and mode state split at the copying's draw r (0..9): every
// CenterBias up to r leaves the cells alone, every one above copies. So the counts are
// kept by mode state, min(r, 5) and whether the cells were copied, and spread over the
// six CenterBias values afterwards.
constexpr int kSplits = kCenterBiasLevels;
// A draw of kSplits - 1 or more copies at no level of CenterBias: such draws share a split.
static_assert(!CopiesOntoCentre(kSplits - 1, kCenterBiasLevels - 1));
// The copying's draw and CenterBias's are read from one table of random(10) per number.
static_assert(kCopyRange == kCenterBiasStepRange);
constexpr int kPaths = 32;  // next mode state x bonus started x chance started x CenterBias up

struct PathCounts {
  std::uint64_t paid = 0;
  std::uint32_t count = 0, hits = 0;  // at most one a millisecond
};
// A board's symbol counts, sixteen bits each (symbol s at bit 16 s), so that a group adds
// one number where it would add seven; the lanes are emptied into whole counts before
// they could overflow.
using Lanes = unsigned __int128;
constexpr std::uint32_t kLaneFlushMilliseconds = 4096;  // nine cells each: below 2^16
struct GroupCounts {
  std::array<PathCounts, kPaths> paths{};
  std::array<Lanes, kColumns> lanes{};
  std::array<std::uint32_t, kMaxTotal + 1> totals{};
  std::array<std::array<std::uint64_t, 8>, kColumns> cells{};

  void Add(int path, std::int32_t pay, Lanes seen, Column column) {
    PathCounts& p = paths[path];
    ++p.count;
    p.paid += static_cast<std::uint64_t>(pay);
    p.hits += pay > 0;
    lanes[column] += seen;
    ++totals[pay];
  }
  void FlushLanes() {
    for (int c = 0; c < kColumns; ++c) {
      for (int symbol = 1; symbol <= 7; ++symbol) {
        cells[c][symbol] += static_cast<std::uint64_t>(lanes[c] >> (16 * symbol)) & 0xFFFF;
      }
      lanes[c] = 0;
    }
  }
};
constexpr int GroupOf(int mode_state, int split, int copied) {
  return (mode_state * kSplits + split) * 2 + copied;
}
using Groups = std::array<GroupCounts, kModeStates * kSplits * 2>;

constexpr auto kLaneOf = [] {
  std::array<Lanes, 8> lane{};
  for (int symbol = 0; symbol < 8; ++symbol) lane[symbol] = Lanes{1} << (16 * symbol);
  return lane;
}();
Lanes Seen(const GameState::Cells& cells) {
  Lanes seen = 0;
  for (std::int32_t symbol : cells) seen += kLaneOf[symbol];
  return seen;
}

// The game's line evaluation, asked once for every line and every three symbols its cells
// can show: a line's pay depends on nothing else (the lines bet and the pay table are
// fixed for the count), and a board's pay is the sum over its lines, as EvaluateAllLines
// sums them. Looked up, a board's pay costs a few additions where the evaluation itself
// would chain every line's bookkeeping on the one before.
class LinePays {
 public:
  explicit LinePays(int lines) {
    GameState s = FreshState(lines);
    for (int n = 1; n <= kLineCount; ++n) {
      const PayLine& line = kPayLines[n - 1];
      for (int code = 0; code < 512; ++code) {
        s.CellSymbol[line.cells[0]] = code >> 6;
        s.CellSymbol[line.cells[1]] = (code >> 3) & 7;
        s.CellSymbol[line.cells[2]] = code & 7;
        pay_[n - 1][code] = static_cast<std::int16_t>(
            EvaluateLine(s, n, line.cells[0], line.cells[1], line.cells[2]));
      }
    }
  }
  std::int32_t Pay(const GameState::Cells& cells) const {
    std::int32_t total = 0;
    for (int n = 0; n < kLineCount; ++n) {
      const PayLine& line = kPayLines[n];
      total += pay_[n][cells[line.cells[0]] * 64 + cells[line.cells[1]] * 8 + cells[line.cells[2]]];
    }
    return total;
  }

 private:
  std::array<std::array<std::int16_t, 512>, kLineCount> pay_{};
};

struct Board {
  GameState::Cells cells{};
  std::int32_t pay = 0;
  Lanes seen = 0;
  void Evaluate(const LinePays& pays) {
    pay = pays.Pay(cells);
    seen = Seen(cells);
  }
};

constexpr int kPlainBoard = 0, kBonusBoard = 1, kChanceBoard = 2, kBoards = 3;
constexpr int kCopyStarts = 4;  // where the copying's draw can fall: tail[1] to tail[3]

class MillisecondCounter {
 public:
  explicit MillisecondCounter(int lines) : lines_(lines), pays_(lines) {
    for (std::int32_t a = 0; a < kValueRange; ++a) {
      chance_symbol_[a] = static_cast<std::int8_t>(ChanceSymbolOfSpinValue(a));
      chance_column_[a] = ColumnOf(0, 1, a);
    }
  }

  // Counts the milliseconds [first, end) into `groups`.
  void Count(std::uint32_t first, std::uint32_t end, Groups& groups) {
    std::array<std::uint32_t, kDraws> x;
    for (int k = 0; k < kDraws; ++k) x[k] = kSteps.step[k] * first + kSteps.offset[k];
    for (std::uint32_t ms = first; ms < end;) {
      const std::uint32_t stop = std::min(end, ms + kLaneFlushMilliseconds);
      for (; ms < stop; ++ms) {
        CountOne(x, groups);
        for (int k = 0; k < kDraws; ++k) x[k] += kSteps.step[k];
      }
      for (GroupCounts& g : groups) g.FlushLanes();
    }
  }

 private:
  void CountOne(const std::array<std::uint32_t, kDraws>& x, Groups& groups) {
    const std::int32_t spin_value = Draw(x[0], kValueRange);
    const std::int32_t chance_symbol = chance_symbol_[spin_value];
    const auto& plain_of = kCellSymbols[0];
    const auto& bonus_of = kCellSymbols[kBonusSymbol];
    const auto& chance_of = kCellSymbols[chance_symbol];
    for (int cell = 0; cell < kCellCount; ++cell) {
      const std::int32_t b = Draw(x[1 + cell], kValueRange);
      boards_[kPlainBoard].cells[cell] = plain_of[b];
      boards_[kBonusBoard].cells[cell] = bonus_of[b];
      boards_[kChanceBoard].cells[cell] = chance_of[b];
    }
    boards_[kPlainBoard].Evaluate(pays_);
    boards_[kBonusBoard].Evaluate(pays_);
    if (chance_symbol != 0) boards_[kChanceBoard].Evaluate(pays_);
    copies_made_ = 0;
    const Column chance_column = chance_column_[spin_value];

    const std::uint32_t* tail = x.data() + kTailFirst;
    // The numbers after the cells, as each kind of draw would read them; which of them a
    // mode state reads follows its path through the start and end draws.
    const bool bonus_starts = BonusStarts(Draw(tail[0], kModeStartRange), lines_);
    const bool chance_starts = ChanceStarts(Draw(tail[1], kModeStartRange));
    const bool bonus_ends_0 = ModeEnds(Draw(tail[0], kBonusEndRange));
    const bool bonus_ends_1 = ModeEnds(Draw(tail[1], kBonusEndRange));
    const bool chance_ends_1 = ModeEnds(Draw(tail[1], kChanceEndRange));
    const bool chance_ends_2 = ModeEnds(Draw(tail[2], kChanceEndRange));
    for (int k = 1; k < 8; ++k) tenths_[k] = Draw(tail[k], kCopyRange);
    // A ChanceMode spin value that forces nothing draws the plain board.
    const int chance_board = chance_symbol != 0 ? kChanceBoard : kPlainBoard;

    // No mode: BonusMode may start (then its end draw follows), else ChanceMode may.
    {
      const bool chance_started = !bonus_starts && chance_starts;
      Record(groups, 0, kPlainBoard, kNoMode, bonus_starts && !bonus_ends_1,
             chance_started && !chance_ends_2, bonus_starts, chance_started, chance_started ? 3 : 2,
             tail);
    }
    // ChanceMode: BonusMode may start; ChanceMode's end draw comes after BonusMode's.
    Record(groups, 1, chance_board, chance_column, bonus_starts && !bonus_ends_1,
           bonus_starts ? !chance_ends_2 : !chance_ends_1, bonus_starts, false,
           bonus_starts ? 3 : 2, tail);
    // BonusMode, and both: the end draws only.
    Record(groups, 2, kBonusBoard, kBonus, !bonus_ends_0, false, false, false, 1, tail);
    Record(groups, 3, kBonusBoard, kBonus, !bonus_ends_0, !chance_ends_1, false, false, 2, tail);
  }

  // Counts the spin of `mode_state` whose draws reach the copying at tail[k].
  void Record(Groups& groups, int mode_state, int board, Column column, bool next_bonus,
              bool next_chance, bool bonus_started, bool chance_started, int k,
              const std::uint32_t* tail) {
    const int split = std::min(tenths_[k], kSplits - 1);
    const int path = (next_bonus * 2 + next_chance) * 8 + bonus_started * 4 + chance_started * 2;
    const Board& drawn = boards_[board];
    groups[GroupOf(mode_state, split, 0)].Add(path + CenterBiasStepsUp(tenths_[k + 1]), drawn.pay,
                                              drawn.seen, column);
    if (split < kSplits - 1) {  // CenterBias above the draw copies onto the centre
      const Board& copied = Copied(board, k, tail);
      groups[GroupOf(mode_state, split, 1)].Add(path + CenterBiasStepsUp(tenths_[k + 4]),
                                                copied.pay, copied.seen, column);
    }
  }

  // The board `board` after the copying whose draw is tail[k]: mode states whose draws
  // reach the copying at the same place share it.
  const Board& Copied(int board, int k, const std::uint32_t* tail) {
    Board& copy = copies_[board][k];
    const std::uint32_t bit = 1u << (board * kCopyStarts + k);
    if (copies_made_ & bit) return copy;
    copies_made_ |= bit;
    const Board& from = boards_[board];
    GameState::Cells& cells = copy.cells;
    cells = from.cells;
    cells[kCentreCell] = cells[CopyCell(Draw(tail[k + 1], kCopyCellRange))];
    const std::int32_t copied = cells[CopyCell(Draw(tail[k + 2], kCopyCellRange))];
    cells[CopyCell(Draw(tail[k + 3], kCopyCellRange))] = copied;
    copy.Evaluate(pays_);
    return copy;
  }

  int lines_;
  LinePays pays_;
  std::array<std::int8_t, kValueRange> chance_symbol_;  // by spin value
  std::array<Column, kValueRange> chance_column_;
  // The drawn boards (no symbol forced, BonusMode's, ChanceMode's) and their copies.
  std::array<Board, kBoards> boards_;
  std::array<std::array<Board, kCopyStarts>, kBoards> copies_;
  std::uint32_t copies_made_ = 0;         // this millisecond's copies already made, a bit each
  std::array<std::int32_t, 8> tenths_{};  // random(10) as read from tail[1..7]
};

void Merge(Groups& into, const Groups& from) {
  for (std::size_t g = 0; g < into.size(); ++g) {
    GroupCounts& a = into[g];
    const GroupCounts& b = from[g];
    for (int p = 0; p < kPaths; ++p) {
      a.paths[p].count += b.paths[p].count;
      a.paths[p].paid += b.paths[p].paid;
      a.paths[p].hits += b.paths[p].hits;
    }
    for (int c = 0; c < kColumns; ++c) {
      for (int s = 0; s < 8; ++s) a.cells[c][s] += b.cells[c][s];
    }
    for (int t = 0; t <= kMaxTotal; ++t) a.totals[t] += b.totals[t];
  }
}

// Spreads the groups over the 24 states: CenterBias c takes, for every split r, the
// copied spins when c > r and the others when not.
void Spread(const Groups& groups, ExactCounts& out) {
  for (int state = 0; state < kStates; ++state) {
    const int mode_state = state / kCentreLevels, centre_bias = CentreBiasOf(state);
    StateCounts& s = out.states[state];
    for (int split = 0; split < kSplits; ++split) {
      const GroupCounts& g =
          groups[GroupOf(mode_state, split, CopiesOntoCentre(split, centre_bias))];
      for (int path = 0; path < kPaths; ++path) {
        const PathCounts& p = g.paths[path];
        const int next = (path / 8) * kCentreLevels + (centre_bias + (path & 1)) % kCentreLevels;
        s.to[next] += p.count;
        s.paid_to[next] += p.paid;
        s.hits_to[next] += p.hits;
        if (path & 4) s.bonus_starts += p.count;
        if (path & 2) s.chance_starts += p.count;
      }
      for (int c = 0; c < kColumns; ++c) {
        std::uint64_t cells = 0;
        for (int symbol = 0; symbol < 8; ++symbol) {
          s.cells[c][symbol] += g.cells[c][symbol];
          cells += g.cells[c][symbol];
        }
        s.column_spins[c] += cells / kCellCount;  // every spin shows nine cells
      }
      for (int t = 0; t <= kMaxTotal; ++t) {
        s.totals[t] += g.totals[t];
        s.paid_squared += static_cast<std::uint64_t>(t) * t * g.totals[t];
      }
    }
  }
}

}  // namespace

ExactCounts CountMilliseconds(int lines, std::uint32_t first, std::uint32_t end, int threads) {
  constexpr std::uint32_t kBlock = 1u << 18;
  end = std::max(first, std::min(end, kMillisecondsPerDay));
  const std::uint32_t blocks = (end - first + kBlock - 1) / kBlock;
  threads = static_cast<int>(std::clamp<std::uint32_t>(threads, 1, std::max(blocks, 1u)));

  // Whole numbers summed: the same counts whichever thread took which block.
  std::vector<std::unique_ptr<Groups>> per_thread(threads);
  std::atomic<std::uint32_t> next_block{0};
  const auto worker = [&](int t) {
    per_thread[t] = std::make_unique<Groups>();
    auto counter = std::make_unique<MillisecondCounter>(lines);
    for (std::uint32_t b; (b = next_block.fetch_add(1)) < blocks;) {
      const std::uint32_t from = first + b * kBlock;
      counter->Count(from, from + std::min(kBlock, end - from), *per_thread[t]);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker, t);
  worker(0);
  for (std::thread& t : pool) t.join();
  for (int t = 1; t < threads; ++t) Merge(*per_thread[0], *per_thread[t]);

  ExactCounts out;
  out.lines = lines;
  out.milliseconds = end - first;
  Spread(*per_thread[0], out);
  return out;
}

}  // namespace odds
