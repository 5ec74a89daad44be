#pragma once
// Board drawing: every picture is one copy from the sprite sheet onto the window.

#include <cstdint>

class Program;

void SetupBoard(Program& p);
void DrawCells(Program& p);
void DrawScores(Program& p);
void DrawLamp(Program& p, std::int32_t lit, std::int32_t index);
// mode 0 all unlit, 1 all lit, 2 one chaser step at lamp `index`; others nothing.
void DrawLamps(Program& p, std::int32_t mode, std::int32_t index);
// The marker of pay line 1..8, lit (1) or unlit (0); other lines draw nothing.
void DrawLineMarker(Program& p, std::int32_t lit, std::int32_t line);
