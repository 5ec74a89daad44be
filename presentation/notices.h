#pragma once
// The blinking notices over the board: game over, bonus and big win.

#include <cstdint>

class Program;

void ComposeNotice(Program& p, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
                   std::int32_t y, std::int32_t width, std::int32_t height);
// One blink step of notice kind 1 (bonus), 2 (game over) or 3 (big win).
void ShowNotice(Program& p, std::int32_t kind);
void StartNoticeTimer(Program& p);
void StopNoticeTimer(Program& p);
