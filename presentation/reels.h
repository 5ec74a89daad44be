#pragma once
// The reel animation's motion: the nine cells roll, stop one after another on the
// drawn symbols and bounce to rest, one step a frame. These are the presentation's own
// fields of the state; the outcome itself is drawn before and only landed on here.

#include <array>
#include <cstdint>

#include "rules/game_state.h"

// The speed of a cell for each value of its bounce counter (index 0..15).
inline constexpr std::array<std::int32_t, 16> BounceSpeed = {0, 0, -2, 2,  4,  -4, -6, 6,
                                                             6, 4, -4, -6, -8, -8, 8,  8};

// Every cell rolling at full speed with its whole bounce to come, and no line won yet.
void SetReelsRolling(GameState& s);
// One frame on: the frame count, and every strip moved by its cell's speed.
void AdvanceStrips(GameState& s);
// The cells' speeds, stops and bounces after a frame. Returns how many cells came to
// rest on their symbol in this frame (each one's stop sound is the caller's).
int UpdateCellMotion(GameState& s);
// Whether any cell still rolls or bounces.
bool CellsMoving(const GameState& s);
