#pragma once
// Board drawing: every picture is one copy from the sprite sheet onto the window.

#include <array>
#include <cstdint>

#include "presentation/screen_bundle.h"
#include "rules/game_state.h"

// The columns of the sheet that the cells' views slide over, at the sheet's full height,
// as a bitmap of their own: a copy from (0, y) of it is the copy from (kStripX, y) of
// the sheet, black beyond it as there. Its rows lie next to one another, so a frame's
// nine cells read a few pages of memory rather than one page a row of the wide sheet.
plat::Bitmap CutSymbolStrip(const plat::Bitmap& sheet);
// The cells' places on the window (the presentation's own fields of the state).
void PlaceCells(GameState& s);
// The whole board of a new game: background, board, counter plates with the counters,
// the lamps and every line marker unlit. The cells are drawn apart.
void DrawBoard(const Screen& screen, const GameState& s);
void DrawCells(const Screen& screen, const GameState& s);
// What the cells last drew, so that a frame of a spin draws only the cells that moved.
// It holds only while nothing else draws on the window, which the canvas's change count
// tells: after any other drawing every cell is drawn again.
struct CellsShown {
  std::array<std::int32_t, kCellCount> strip_y{};
  std::uint64_t canvas_changes = 0;
  bool known = false;
};
// As DrawCells, leaving out the cells that show what `shown` says they show.
void DrawMovedCells(const Screen& screen, const GameState& s, CellsShown& shown);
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
