// Placeholder until this subsystem is written.
#include "presentation/reels.h"
#include "app/program.h"

void StartSpin(Program&) {}
void SpinLoop(Program&) {}
void WaitFrame(Program&) {}
void AdvanceStrips(Program&) {}
void UpdateCellMotion(Program&) {}
bool SpinContinues(Program&) {
  return false;
}
