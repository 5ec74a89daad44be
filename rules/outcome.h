#pragma once
// The outcome draw: all nine symbols of a spin, decided before any cell moves, and the
// hidden modes and centre copying that shape the following spins.

#include "platform/clock.h"
#include "platform/random.h"
#include "rules/game_state.h"

class Program;

// Re-seeds the generator from the clock and draws the spin.
void RollOutcome(Program& p);
// The same draw for a given time of day, on a state and generator of the caller's (the
// odds tool plays millions of spins through here).
void RollOutcome(GameState& s, plat::RandomGenerator& random, const plat::TimeOfDay& now);
