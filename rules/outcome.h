#pragma once
// The outcome draw: all nine symbols of a spin, decided before any cell moves, and the
// hidden modes and centre copying that shape the following spins. Every random number
// comes from the one generator, re-seeded from the time of day at the start of each
// draw, in a fixed order, so a spin is a function of its millisecond of the day and of
// the state it reads (the modes, CenterBias, BetLines).

#include <array>
#include <cstdint>

#include "platform/clock.h"
#include "platform/random.h"
#include "rules/game_state.h"

// What a draw decided that the state it leaves does not show: the spin value, and
// whether a mode started (it may have ended again on the same spin). The odds tool
// sorts its spins by these.
struct OutcomeNotes {
  std::int32_t spin_value = 0;
  bool bonus_started = false;
  bool chance_started = false;
};

// Re-seeds the generator from the time of day and draws the spin; the generator keeps
// the final seed. The odds tool plays millions of spins through here, so it allocates
// nothing.
void RollOutcome(GameState& s, plat::RandomGenerator& random, const plat::TimeOfDay& now,
                 OutcomeNotes* notes = nullptr);

// The draws of a spin in their order, each a random(range), and what each decides: the
// draw below reads them here, and so does the odds tool's count of every millisecond.
// The spin value and the nine cell values.
inline constexpr std::int32_t kValueRange = 1000;
// BonusMode's start (on a spin without it), then ChanceMode's (on a spin without
// either): BetLines in 160, and 1 in 20.
inline constexpr std::int32_t kModeStartRange = 800;
constexpr bool BonusStarts(std::int32_t draw, std::int32_t bet_lines) {
  return draw < bet_lines * 5;
}
constexpr bool ChanceStarts(std::int32_t draw) {
  return draw < 40;
}
// The end draws of the modes in force (BonusMode's first): 1 in 20 and 1 in 5.
inline constexpr std::int32_t kBonusEndRange = 20;
inline constexpr std::int32_t kChanceEndRange = 5;
constexpr bool ModeEnds(std::int32_t draw) {
  return draw == 1;
}
// The centre copying runs when its draw is below CenterBias. Its three cells are drawn
// from 1 to 8: cell 0 is never a source or a target.
inline constexpr std::int32_t kCopyRange = 10;
constexpr bool CopiesOntoCentre(std::int32_t draw, std::int32_t center_bias) {
  return draw < center_bias;
}
inline constexpr std::int32_t kCopyCellRange = 8;
constexpr int CopyCell(std::int32_t draw) {
  return draw + 1;
}
// Last, CenterBias steps up (and past its last level back to 0) at 2 in random(10).
inline constexpr std::int32_t kCenterBiasStepRange = 10;
constexpr bool CenterBiasStepsUp(std::int32_t draw) {
  return draw == 2;
}

// The symbol a cell value b (0..999) gives when no mode forces the cell. The bands
// make the rare, well-paying symbols the narrow ones.
constexpr std::int32_t SymbolOfCellValue(std::int32_t b) {
  if (b <= 80) return 7;
  if (b <= 170) return 5;
  if (b <= 300) return 3;
  if (b <= 460) return 6;
  if (b <= 630) return 1;
  if (b <= 810) return 4;
  return 2;
}
// Cell values whose cells a mode may force: b mod 20 from 11 to 19.
constexpr bool IsForcedCellValue(std::int32_t b) {
  return b % 20 > 10;
}
// The symbol ChanceMode forces on a spin with spin value a: 1, 2 or 4, or 0 when this
// spin value forces none.
std::int32_t ChanceSymbolOfSpinValue(std::int32_t a);

// The cell the centre copying writes, the symbol BonusMode forces, and the levels of
// CenterBias (0..5, then back to 0).
inline constexpr int kCentreCell = 4;
inline constexpr int kBonusSymbol = 3;
inline constexpr int kCenterBiasLevels = 6;

// The symbol of each cell value b for each symbol f a mode forces (0: none): looked up
// rather than compared band by band and tested for the forced part, since the odds tool
// draws millions of cells a second and a branch on the forced part is a coin toss.
inline constexpr int kForcedSymbols = 5;  // none, and the symbols 1 to 4
inline constexpr auto kCellSymbols = [] {
  std::array<std::array<std::int8_t, kValueRange>, kForcedSymbols> symbols{};
  for (int f = 0; f < kForcedSymbols; ++f) {
    for (int b = 0; b < kValueRange; ++b) {
      symbols[f][b] =
          static_cast<std::int8_t>(f != 0 && IsForcedCellValue(b) ? f : SymbolOfCellValue(b));
    }
  }
  return symbols;
}();
