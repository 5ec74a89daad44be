// Placeholder until this subsystem is written.
#include "rules/outcome.h"
#include "app/program.h"

void RollOutcome(Program&) {}
void RollOutcome(GameState&, plat::RandomGenerator&, const plat::TimeOfDay&) {}
