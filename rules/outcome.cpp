#include "rules/outcome.h"

#include "app/program.h"

namespace {
constexpr int kCentreCell = 4;
constexpr int kBonusSymbol = 3;
constexpr int kBonusNoticeSpins = 3;
constexpr int kCenterBiasLevels = 6;  // 0..5, then back to 0
}  // namespace

std::int32_t SymbolOfCellValue(std::int32_t b) {
  // The bands make the rare, well-paying symbols the narrow ones.
  if (b <= 80) return 7;
  if (b <= 170) return 5;
  if (b <= 300) return 3;
  if (b <= 460) return 6;
  if (b <= 630) return 1;
  if (b <= 810) return 4;
  return 2;
}

std::int32_t ChanceSymbolOfSpinValue(std::int32_t a) {
  const std::int32_t m = a % 20;
  if (m <= 2) return 1;
  if (m <= 5) return 2;
  if (m <= 9) return 4;
  return 0;
}

void RollOutcome(GameState& s, plat::RandomGenerator& random, const plat::TimeOfDay& now,
                 OutcomeNotes* notes) {
  random.Randomize(now);

  // One spin value serves all nine cells, so ChanceMode forces the same symbol into
  // every forced cell of the spin.
  const std::int32_t a = random.Random(1000);
  const std::int32_t chance_symbol = ChanceSymbolOfSpinValue(a);
  for (int cell = 0; cell < 9; ++cell) {
    const std::int32_t b = random.Random(1000);
    std::int32_t symbol = SymbolOfCellValue(b);
    if (IsForcedCellValue(b)) {
      if (s.ChanceMode == 1 && chance_symbol != 0) symbol = chance_symbol;
      // BonusMode comes last, so with both modes on the forced cells show 3.
      if (s.BonusMode == 1) symbol = kBonusSymbol;
    }
    s.CellSymbol[cell] = symbol;
  }

  // The more lines bet, the likelier BonusMode: BetLines in 160.
  bool bonus_started = false;
  if (s.BonusMode == 0 && random.Random(800) < s.BetLines * 5) {
    s.BonusMode = 1;
    s.BonusNoticeDelay = kBonusNoticeSpins;
    bonus_started = true;
  }
  // Counts down on the starting spin too, which therefore leaves it at 2.
  if (s.BonusNoticeDelay > 0) --s.BonusNoticeDelay;
  bool chance_started = false;
  if (s.BonusMode == 0 && s.ChanceMode == 0 && random.Random(800) < 40) {
    s.ChanceMode = 1;
    chance_started = true;
  }
  // Both end draws also run on the spin on which their mode has just started.
  if (s.BonusMode == 1 && random.Random(20) == 1) s.BonusMode = 0;
  if (s.ChanceMode == 1 && random.Random(5) == 1) s.ChanceMode = 0;

  // Copying onto the centre and onto one other cell makes lines through the centre
  // likelier. Only cells 1 to 8 take part: cell 0 is never a source or a target.
  if (random.Random(10) < s.CenterBias) {
    s.CellSymbol[kCentreCell] = s.CellSymbol[random.Random(8) + 1];
    const std::int32_t copied = s.CellSymbol[random.Random(8) + 1];
    s.CellSymbol[random.Random(8) + 1] = copied;
  }
  if (random.Random(10) == 2 && ++s.CenterBias == kCenterBiasLevels) s.CenterBias = 0;

  if (notes) *notes = OutcomeNotes{a, bonus_started, chance_started};
}

void RollOutcome(Program& p) {
  RollOutcome(p.State, p.Random, p.platform.UtcTimeOfDay());
}
