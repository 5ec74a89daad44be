#pragma once
// The score file "pts.dat": the credits and the hi-score between runs.

#include "platform/backend.h"
#include "rules/game_state.h"

// Writes the file from Credits and HiScore; raises the I/O error of the failing step.
void SaveScores(plat::Backend& platform, const GameState& s);
// Reads the file into Credits and HiScore; raises the I/O error of the failing step
// (its callers then stop too).
void LoadScores(plat::Backend& platform, GameState& s);
