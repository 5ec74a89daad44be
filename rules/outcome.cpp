#include "rules/outcome.h"

#include <array>

namespace {
constexpr int kBonusNoticeSpins = 3;
}  // namespace

std::int32_t ChanceSymbolOfSpinValue(std::int32_t a) {
  const std::int32_t m = a % 20;
  if (m <= 2) return 1;
  if (m <= 5) return 2;
  if (m <= 9) return 4;
  return 0;
}

void RollOutcome(GameState& s, plat::RandomGenerator& generator, const plat::TimeOfDay& now,
                 OutcomeNotes* notes) {
  // The draw re-seeds, so it can work on a generator of its own, which the compiler
  // keeps in a register while the cells are written; the caller's takes the final seed.
  plat::RandomGenerator random;
  random.Randomize(now);

  // One spin value serves all nine cells, so ChanceMode forces the same symbol into
  // every forced cell of the spin.
  const std::int32_t a = random.Random(kValueRange);
  // BonusMode's 3 wins over ChanceMode's symbol; a ChanceMode spin value of 10 or more
  // (mod 20) forces nothing.
  std::int32_t forced_symbol = 0;
  if (s.ChanceMode == 1) forced_symbol = ChanceSymbolOfSpinValue(a);
  if (s.BonusMode == 1) forced_symbol = kBonusSymbol;
  const auto& symbol_of = kCellSymbols[forced_symbol];
  for (int cell = 0; cell < kCellCount; ++cell) {
    s.CellSymbol[cell] = symbol_of[random.Random(kValueRange)];
  }

  // The more lines bet, the likelier BonusMode.
  bool bonus_started = false;
  if (s.BonusMode == 0 && BonusStarts(random.Random(kModeStartRange), s.BetLines)) {
    s.BonusMode = 1;
    s.BonusNoticeDelay = kBonusNoticeSpins;
    bonus_started = true;
  }
  // Counts down on the starting spin too, which therefore leaves it at 2.
  if (s.BonusNoticeDelay > 0) --s.BonusNoticeDelay;
  bool chance_started = false;
  if (s.BonusMode == 0 && s.ChanceMode == 0 && ChanceStarts(random.Random(kModeStartRange))) {
    s.ChanceMode = 1;
    chance_started = true;
  }
  // Both end draws also run on the spin on which their mode has just started.
  if (s.BonusMode == 1 && ModeEnds(random.Random(kBonusEndRange))) s.BonusMode = 0;
  if (s.ChanceMode == 1 && ModeEnds(random.Random(kChanceEndRange))) s.ChanceMode = 0;

  // Copying onto the centre and onto one other cell makes lines through the centre
  // likelier.
  if (CopiesOntoCentre(random.Random(kCopyRange), s.CenterBias)) {
    s.CellSymbol[kCentreCell] = s.CellSymbol[CopyCell(random.Random(kCopyCellRange))];
    const std::int32_t copied = s.CellSymbol[CopyCell(random.Random(kCopyCellRange))];
    s.CellSymbol[CopyCell(random.Random(kCopyCellRange))] = copied;
  }
  if (CenterBiasStepsUp(random.Random(kCenterBiasStepRange)) &&
      ++s.CenterBias == kCenterBiasLevels) {
    s.CenterBias = 0;
  }

  generator = random;
  if (notes) *notes = OutcomeNotes{a, bonus_started, chance_started};
}
