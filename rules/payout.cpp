// Placeholder until this subsystem is written.
#include "rules/payout.h"
#include "app/program.h"
#include "app/zandorik40.h"

std::int32_t EvaluateLine(GameState&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  return 0;
}
std::int32_t EvaluateAllLines(GameState&) {
  return 0;
}
std::int32_t EvaluateLines(Program&) {
  return 0;
}
void StartPayout(Program&, std::int32_t) {}
void TForm1::Timer_addTimer() {}
