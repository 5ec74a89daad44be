#include "presentation/reels.h"

#include "presentation/sheet_layout.h"

namespace {
constexpr std::int32_t kRollingSpeed = 8;
constexpr std::int32_t kFullBounce = 15;
}  // namespace

void SetReelsRolling(GameState& s) {
  for (int i = 0; i < kCellCount; ++i) {
    s.CellSpeed[i] = kRollingSpeed;
    s.CellSpinning[i] = 1;
    s.CellBounce[i] = kFullBounce;
  }
  s.LineWon.fill(0);
}

void AdvanceStrips(GameState& s) {
  s.SpinFrame += 1;
  for (int i = 0; i < kCellCount; ++i) {
    s.CellStripY[i] -= s.CellSpeed[i];
    if (s.CellStripY[i] <= 0) s.CellStripY[i] = sheet::kStripCycle;
  }
}

int UpdateCellMotion(GameState& s) {
  int stopped = 0;
  for (int i = 0; i < kCellCount; ++i) {
    // The speed is taken before the stop test, so a cell that stops in this frame
    // still rolls on 8 rows in the next one: the first swing of its bounce.
    if (s.CellBounce[i] >= 0 && s.CellBounce[i] <= kFullBounce)
      s.CellSpeed[i] = BounceSpeed[s.CellBounce[i]];
    if (s.SpinFrame > s.CellStopFrame[i] &&
        s.CellStripY[i] == sheet::kSymbolSize * s.CellSymbol[i] && s.CellSpinning[i] != 0) {
      s.CellSpinning[i] = 0;
      ++stopped;
    }
    if (s.CellSpinning[i] == 0 && s.CellBounce[i] > 0) s.CellBounce[i] -= 1;
  }
  return stopped;
}

bool CellsMoving(const GameState& s) {
  std::int32_t moving = 0;
  for (int i = 0; i < kCellCount; ++i) moving += s.CellSpinning[i] + s.CellBounce[i];
  return moving != 0;
}
