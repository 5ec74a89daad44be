#pragma once
// Raster copies between bitmaps, bitwise on the pixel value, as the game's drawing
// expects them:
//   SRCCOPY  d := s      SRCAND  d := d AND s      SRCPAINT  d := d OR s
// The destination clips to its bitmap and to its clip rectangle; source pixels outside
// the source bitmap read as black, so a copy from an empty bitmap draws black and a
// SRCPAINT from it changes nothing. Source and destination may be the same bitmap only
// when the rectangles do not overlap.

#include "platform/bitmap.h"

namespace plat {

enum class RasterOp { SRCCOPY, SRCAND, SRCPAINT };

// Copies the w x h rectangle at (sx, sy) of `src` onto (x, y) of `dst`.
void BitBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy,
            RasterOp op);

// Maps the whole source rectangle (sx, sy, sw, sh) onto the whole destination rectangle
// (x, y, w, h), nearest neighbour. Non-positive sizes draw nothing.
void StretchBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy, int sw,
                int sh, RasterOp op);

// Fills a rectangle with one colour (the brush fill of a canvas).
void FillRect(Bitmap& dst, const Rect& r, Pixel colour);

}  // namespace plat
