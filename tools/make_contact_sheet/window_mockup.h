#pragma once
// The game window put together from the sheet the way the game draws it: the same
// rectangles, the same raster operations, the same order.

#include <QImage>

#include "platform/bitmap.h"

namespace art {

enum class Notice { kNone, kBonus, kGameOver, kBigWin, kSave, kLoad };

struct Scene {
  int strip_y[9] = {64, 64, 448, 128, 128, 320, 192, 128, 192};  // what each cell shows
  int credits = 50;
  int hiscore = 1000;
  unsigned lit_lamps = 0;    // bit i: lamp i
  unsigned lit_markers = 0;  // bit L - 1: marker of line L
  Notice notice = Notice::kNone;
};

// The client area (620 x 430) with the board, counters, lamps, markers, cells, the
// notice, and the labels and buttons the window shows over it.
QImage DrawWindow(const plat::Bitmap& sheet, const Scene& scene);

// The intro's last picture: the strip's top view stretched over the client area with
// the title over it.
QImage DrawIntroEnd(const plat::Bitmap& sheet);

}  // namespace art
