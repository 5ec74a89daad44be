#pragma once
// Board drawing: every picture is one copy from the sprite sheet onto the window.

#include <cstdint>

#include "presentation/screen_bundle.h"
#include "rules/game_state.h"

// The cells' places on the window (the presentation's own fields of the state).
void PlaceCells(GameState& s);
// The whole board of a new game: background, board, counter plates with the counters,
// the lamps and every line marker unlit. The cells are drawn apart.
void DrawBoard(const Screen& screen, const GameState& s);
void DrawCells(const Screen& screen, const GameState& s);
void DrawScores(const Screen& screen, const GameState& s);
void DrawLamp(const Screen& screen, std::int32_t lit, std::int32_t index);
// mode 0 all unlit, 1 all lit, 2 one chaser step at lamp `index`; others nothing.
void DrawLamps(const Screen& screen, std::int32_t mode, std::int32_t index);
// The marker of pay line 1..kLineCount, lit (1) or unlit (0); other lines draw nothing.
void DrawLineMarker(const Screen& screen, std::int32_t lit, std::int32_t line);
// Every line's marker, lit or unlit.
void DrawLineMarkers(const Screen& screen, std::int32_t lit);
// The markers of the lines won on the last spin, in the count-out's blink phase.
void DrawWonLineMarkers(const Screen& screen, const GameState& s);
// One step of the lamp chaser: twelve steps sweep the lit lamp from 0 to 6 and back.
void StepLampChaser(const Screen& screen, GameState& s);
