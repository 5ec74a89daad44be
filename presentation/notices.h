#pragma once
// The blinking notices over the board: game over, bonus and big win.

#include <cstdint>

class Program;

// Draws the notice whose picture lies at (sourceX, sourceY) of the sheet, with its mask
// 50 rows below, scaled onto the window rectangle (x, y, width, height). The plate is
// put together off-screen and reaches the window in one copy.
void ComposeNotice(Program& p, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
                   std::int32_t y, std::int32_t width, std::int32_t height);
// One blink step of notice kind 1 (bonus), 2 (game over) or 3 (big win).
void ShowNotice(Program& p, std::int32_t kind);
// Runs the notice timer at 600 ms (left undisturbed if it already does).
void StartNoticeTimer(Program& p);
// Stops the notice timer and takes a shown notice off the board; the lamps stay as
// they are.
void StopNoticeTimer(Program& p);
