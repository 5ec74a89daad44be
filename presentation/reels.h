#pragma once
// The reel animation: the nine cells roll, stop one after another on the drawn
// symbols and bounce to rest, 20 ms a frame, all inside the START handler.

#include <array>
#include <cstdint>

class Program;

// The speed of a cell for each value of its bounce counter (index 0..15).
inline constexpr std::array<std::int32_t, 16> BounceSpeed = {0, 0, -2, 2,  4,  -4, -6, 6,
                                                             6, 4, -4, -6, -8, -8, 8,  8};

void StartSpin(Program& p);
void SpinLoop(Program& p);
void WaitFrame(Program& p);
void AdvanceStrips(Program& p);
void UpdateCellMotion(Program& p);
bool SpinContinues(Program& p);
