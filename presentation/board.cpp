#include "presentation/board.h"

#include <algorithm>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/raster.h"
#include "presentation/sheet_layout.h"

namespace {

using plat::RasterOp;

// Five digits are all the plates have room for, and the digit column ends at 9: a
// counter that has grown past five digits stays at its largest showable value.
constexpr std::int32_t kLargestShown = 99999;

void CopyFromSheet(Program& p, const plat::Rect& from, window::Point to) {
  plat::BitBlt(p.Form1->Canvas, to.x, to.y, from.w, from.h, p.SheetBitmap(), from.x, from.y,
               RasterOp::SRCCOPY);
}

void DrawCounter(Program& p, std::int32_t value, int y) {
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
    digit.y += sheet::kDigitStep * digits[i];
    CopyFromSheet(p, digit, {window::kUnitsDigitX - window::kDigitPitch * i, y});
  }
}

}  // namespace

void SetupBoard(Program& p) {
  GameState& s = p.State;
  TForm1& form = *p.Form1;
  for (int i = 0; i < 9; ++i) {
    s.CellX[i] = window::kCellColumnX[i % 3];
    s.CellY[i] = window::kCellRowY[i / 3];
  }
  // The paint runs now, so that a repaint still pending (New game has just resized the
  // window) is done with before the board goes on and cannot paint over it later.
  form.Repaint();
  plat::FillRect(form.Canvas, window::kBackground, plat::kNavy);
  form.BitBtn1.Visible = true;
  form.BitBtn2.Visible = true;
  form.BitBtn3.Visible = true;
  form.Label1.Visible = true;
  form.Label2.Visible = true;
  CopyFromSheet(p, sheet::kBoard, window::kBoard);
  CopyFromSheet(p, sheet::kCounterPlate, window::kScorePlate);
  CopyFromSheet(p, sheet::kCounterPlate, window::kHiScorePlate);
  DrawScores(p);
  DrawLamps(p, 0, 0);
  for (std::int32_t line = 1; line <= 8; ++line) DrawLineMarker(p, 0, line);
}

void DrawCells(Program& p) {
  const GameState& s = p.State;
  for (int i = 0; i < 9; ++i) {
    const plat::Rect view{sheet::kStripX, s.CellStripY[i], sheet::kSymbolSize, sheet::kSymbolSize};
    CopyFromSheet(p, view, {s.CellX[i], s.CellY[i]});
  }
}

void DrawScores(Program& p) {
  DrawCounter(p, p.State.Credits, window::kScoreDigitsY);
  DrawCounter(p, p.State.HiScore, window::kHiScoreDigitsY);
}

void DrawLamp(Program& p, std::int32_t lit, std::int32_t index) {
  const plat::Rect& lamp = lit ? sheet::kLampLit : sheet::kLampUnlit;
  CopyFromSheet(p, lamp, {window::kFirstLamp.x + window::kLampPitch * index, window::kFirstLamp.y});
}

void DrawLamps(Program& p, std::int32_t mode, std::int32_t index) {
  constexpr std::int32_t n = window::kLampCount;
  switch (mode) {
    case 0:
    case 1:
      for (std::int32_t i = 0; i < n; ++i) DrawLamp(p, mode, i);
      break;
    case 2:
      // The chaser moves to a neighbour each step, so darkening both neighbours leaves
      // exactly one lamp lit. The row is a ring: lamp 0 and lamp 6 are neighbours.
      DrawLamp(p, 1, index);
      DrawLamp(p, 0, (index + n - 1) % n);
      DrawLamp(p, 0, (index + 1) % n);
      break;
    default:
      break;
  }
}

void DrawLineMarker(Program& p, std::int32_t lit, std::int32_t line) {
  if (line < 1 || line > 8) return;
  plat::Rect marker = lit ? sheet::kMarkerLitFirst : sheet::kMarkerUnlitFirst;
  marker.y += sheet::kMarkerStep * (line - 1);
  CopyFromSheet(p, marker, window::kLineMarker[line]);
}

void TForm1::Timer_lampTimer() {
  GameState& s = program().State;
  // Twelve steps sweep the lit lamp from 0 to 6 and back.
  s.LampStep += 1;
  if (s.LampStep == 12) s.LampStep = 0;
  const std::int32_t lamp = s.LampStep <= 6 ? s.LampStep : 12 - s.LampStep;
  DrawLamps(program(), 2, lamp);
}
