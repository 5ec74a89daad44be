/*
 * Paints the board onto the canvas by copying rectangles out of the sprite sheet, and the cells
 * out of a narrower strip cut from it. DrawBoard lays down the parts that stand still, while the
 * cells, counters, lamps and markers can each be redrawn on their own later. Positions and blink
 * phases are read from GameState; CellsShown carries what the cells last drew from one frame to
 * the next.
 */
#include "presentation/board.h"

#include <algorithm>

#include "platform/raster.h"
#include "presentation/sheet_layout.h"

namespace {

using plat::RasterOp;

// Five digits are all the plates have room for, and the digit column ends at 9: a
// counter that has grown past five digits stays at its largest showable value.
constexpr std::int32_t kLargestShown = 99999;

void CopyFromSheet(const Screen& screen, const plat::Rect& from, window::Point to) {
  plat::BitBlt(screen.canvas, to.x, to.y, from.w, from.h, screen.sheet, from.x, from.y,
               RasterOp::SRCCOPY);
}

// Digits are split with the units at index 0 and drawn from right to left, leading zeros included:
// 1234 shows as 01234. Only the upper end is clamped, so the value must not be negative.
void DrawCounter(const Screen& screen, std::int32_t value, int y) {
  std::int32_t v = std::min(value, kLargestShown);
  std::int32_t digits[window::kCounterDigits];
  digits[4] = v / 10000;
  v %= 10000;
  digits[3] = v / 1000;
  v %= 1000;
  digits[2] = v / 100;
  v %= 100;
  digits[1] = v / 10;
  digits[0] = v % 10;
  for (int i = 0; i < window::kCounterDigits; ++i) {
    plat::Rect digit = sheet::kDigitZero;
    // The digit pictures lie below one another, so a 7 is cut seven steps below the zero.
    digit.y += sheet::kDigitStep * digits[i];
    CopyFromSheet(screen, digit, {window::kUnitsDigitX - window::kDigitPitch * i, y});
  }
}

void DrawCell(const Screen& screen, const GameState& s, int i) {
  plat::BitBlt(screen.canvas, s.CellX[i], s.CellY[i], sheet::kSymbolSize, sheet::kSymbolSize,
               screen.strip, 0, s.CellStripY[i], RasterOp::SRCCOPY);
}

}  // namespace

plat::Bitmap CutSymbolStrip(const plat::Bitmap& sheet) {
  plat::Bitmap strip(sheet::kSymbolSize, sheet.Height());
  plat::BitBlt(strip, 0, 0, strip.Width(), strip.Height(), sheet, sheet::kStripX, 0,
               RasterOp::SRCCOPY);
  return strip;
}

// Cells are numbered row by row, three to a row: cell 5 gets column 2 and row 1.
void PlaceCells(GameState& s) {
  for (int i = 0; i < kCellCount; ++i) {
    s.CellX[i] = window::kCellColumnX[i % 3];
    s.CellY[i] = window::kCellRowY[i / 3];
  }
}

void DrawCells(const Screen& screen, const GameState& s) {
  for (int i = 0; i < kCellCount; ++i) DrawCell(screen, s, i);
}

// Later copies cover earlier ones, so the background comes first and the digits follow their
// plates.
void DrawBoard(const Screen& screen, const GameState& s) {
  plat::FillRect(screen.canvas, window::kBackground, plat::kNavy);
  CopyFromSheet(screen, sheet::kBoard, window::kBoard);
  CopyFromSheet(screen, sheet::kCounterPlate, window::kScorePlate);
  CopyFromSheet(screen, sheet::kCounterPlate, window::kHiScorePlate);
  DrawScores(screen, s);
  DrawLamps(screen, 0, 0);
  DrawLineMarkers(screen, 0);
}

void DrawMovedCells(const Screen& screen, const GameState& s, CellsShown& shown) {
  // A cell at rest is drawn each frame with the pixels it already shows; comparing them
  // cost more than the rest of the frame's drawing.
  const bool untouched = shown.known && shown.canvas_changes == screen.canvas.ChangeCount();
  for (int i = 0; i < kCellCount; ++i) {
    // Both tests are needed: an unchanged strip position proves nothing if something else has
    // drawn over the cell.
    if (untouched && shown.strip_y[i] == s.CellStripY[i]) continue;
    DrawCell(screen, s, i);
    shown.strip_y[i] = s.CellStripY[i];
  }
  // Taken after the cells' own copies; an earlier count would make them look like foreign drawing
  // and force a full redraw next frame.
  shown.canvas_changes = screen.canvas.ChangeCount();
  shown.known = true;
}

void DrawScores(const Screen& screen, const GameState& s) {
  DrawCounter(screen, s.Credits, window::kScoreDigitsY);
  DrawCounter(screen, s.HiScore, window::kHiScoreDigitsY);
}

void DrawLamp(const Screen& screen, std::int32_t lit, std::int32_t index) {
  const plat::Rect& lamp = lit ? sheet::kLampLit : sheet::kLampUnlit;
  CopyFromSheet(screen, lamp,
                {window::kFirstLamp.x + window::kLampPitch * index, window::kFirstLamp.y});
}

void DrawLamps(const Screen& screen, std::int32_t mode, std::int32_t index) {
  constexpr std::int32_t n = window::kLampCount;
  switch (mode) {
    case 0:
    case 1:
      for (std::int32_t i = 0; i < n; ++i) DrawLamp(screen, mode, i);
      break;
    case 2:
      // The chaser moves to a neighbour each step, so darkening both neighbours leaves
      // exactly one lamp lit. The row is a ring: lamp 0 and lamp 6 are neighbours.
      DrawLamp(screen, 1, index);
      // Adding n before the remainder keeps the left neighbour from going negative: with seven
      // lamps, index 0 gives 6.
      DrawLamp(screen, 0, (index + n - 1) % n);
      DrawLamp(screen, 0, (index + 1) % n);
      break;
    default:
      break;
  }
}

void DrawLineMarker(const Screen& screen, std::int32_t lit, std::int32_t line) {
  if (line < 1 || line > kLineCount) return;
  plat::Rect marker = lit ? sheet::kMarkerLitFirst : sheet::kMarkerUnlitFirst;
  marker.y += sheet::kMarkerStep * (line - 1);
  CopyFromSheet(screen, marker, window::kLineMarker[line]);
}

void DrawLineMarkers(const Screen& screen, std::int32_t lit) {
  for (std::int32_t line = 1; line <= kLineCount; ++line) DrawLineMarker(screen, lit, line);
}

void DrawWonLineMarkers(const Screen& screen, const GameState& s) {
  for (std::int32_t line = 1; line <= kLineCount; ++line) {
    if (s.LineWon[line] == 1) DrawLineMarker(screen, s.BlinkPhase, line);
  }
}

void StepLampChaser(const Screen& screen, GameState& s) {
  s.LampStep += 1;
  if (s.LampStep == 12) s.LampStep = 0;
  // Steps 0 to 6 run up and 7 to 11 come back as lamps 5 to 1, so each move is to a neighbour, as
  // mode 2 of DrawLamps requires.
  const std::int32_t lamp = s.LampStep <= 6 ? s.LampStep : 12 - s.LampStep;
  DrawLamps(screen, 2, lamp);
}
