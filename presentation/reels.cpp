#include "presentation/reels.h"

#include "app/program.h"
#include "app/zandorik40.h"
#include "components/Stopw.h"
#include "presentation/board.h"
#include "presentation/sheet_layout.h"
#include "rules/outcome.h"

namespace {

constexpr std::int32_t kRollingSpeed = 8;
constexpr std::int32_t kFullBounce = 15;
constexpr std::int32_t kFrameMs = 20;
constexpr std::uint32_t kNoticeBlinkMs = 600;
constexpr int kStopCue = 0;

}  // namespace

void StartSpin(Program& p) {
  GameState& s = p.State;
  if (s.BetLines <= 0) return;
  // The outcome is settled before anything moves; the animation only lands on it.
  RollOutcome(p);
  for (int i = 0; i < 9; ++i) {
    s.CellSpeed[i] = kRollingSpeed;
    s.CellSpinning[i] = 1;
    s.CellBounce[i] = kFullBounce;
  }
  s.LineWon.fill(0);
}

void SpinLoop(Program& p) {
  // No frame limit: every cell lands within 56 frames after its stop frame, because the
  // strips start each spin on a symbol and roll through all 56 positions in 56 frames.
  while (SpinContinues(p)) {
    WaitFrame(p);
    AdvanceStrips(p);
    DrawCells(p);
    UpdateCellMotion(p);
  }
}

void WaitFrame(Program& p) {
  // Counted from the start of the wait: a frame lasts 20 ms plus its own drawing.
  WaitMilliseconds(p.Form1->StopWatch1, p.platform, kFrameMs);
}

void AdvanceStrips(Program& p) {
  GameState& s = p.State;
  s.SpinFrame += 1;
  for (int i = 0; i < 9; ++i) {
    s.CellStripY[i] -= s.CellSpeed[i];
    if (s.CellStripY[i] <= 0) s.CellStripY[i] = sheet::kStripCycle;
  }
}

void UpdateCellMotion(Program& p) {
  GameState& s = p.State;
  for (int i = 0; i < 9; ++i) {
    // The speed is taken before the stop test, so a cell that stops in this frame
    // still rolls on 8 rows in the next one: the first swing of its bounce.
    if (s.CellBounce[i] >= 0 && s.CellBounce[i] <= 15)
      s.CellSpeed[i] = BounceSpeed[s.CellBounce[i]];
    if (s.SpinFrame > s.CellStopFrame[i] &&
        s.CellStripY[i] == sheet::kSymbolSize * s.CellSymbol[i] && s.CellSpinning[i] != 0) {
      s.CellSpinning[i] = 0;
      PlayCue(p, kStopCue);
    }
    if (s.CellSpinning[i] == 0 && s.CellBounce[i] > 0) s.CellBounce[i] -= 1;
  }
}

bool SpinContinues(Program& p) {
  const GameState& s = p.State;
  std::int32_t moving = 0;
  for (int i = 0; i < 9; ++i) moving += s.CellSpinning[i] + s.CellBounce[i];
  if (moving == 0) return false;
  // START stopped the notice timer; the spin's first frame starts it again, and no tick
  // is handled before the spin is over.
  p.Form1->Timer_mess.SetInterval(kNoticeBlinkMs);
  return true;
}
