/*
 * Copies, scales and fills pixel rectangles in memory. Each drawing function first cuts the
 * destination rectangle down to the bitmap's drawable area and returns if nothing is left. Source
 * positions are still reckoned from the uncut rectangle, so clipping hides pixels without shifting
 * the picture. After writing, the whole clipped rectangle is reported through MarkChanged, whether
 * or not pixel values differ.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {

namespace {

inline Pixel Combine(Pixel d, Pixel s, RasterOp op) {
  switch (op) {
    case RasterOp::SRCAND:
      return d & s;
    case RasterOp::SRCPAINT:
      return d | s;
    case RasterOp::SRCCOPY:
    default:
      return s;
  }
}

}  // namespace

// Splits each row into a black left part, a part read from the source and a black right part, so
// the inner loops need no bounds checks.
void BitBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy,
            RasterOp op) {
  const Rect target = Intersect(Rect{x, y, w, h}, dst.DrawableArea());
  if (target.Empty()) return;
  // The part of each target row whose source lies inside the source bitmap; the rest of
  // the row reads black.
  const int inside_x0 = std::max(target.x, x - sx);
  // With x = 10, sx = -3 and a source 5 wide, source column 0 lands on 13, so columns 13 to 17 are
  // read and the rest is black.
  const int inside_x1 = std::min(target.Right(), x - sx + src.Width());
  for (int ty = target.y; ty < target.Bottom(); ++ty) {
    const int src_y = sy + (ty - y);
    Pixel* out = dst.Row(ty);
    const bool row_inside = src_y >= 0 && src_y < src.Height() && inside_x0 < inside_x1;
    // For a row outside the source both bounds sit at the right edge, so the first black loop
    // covers the whole row and the second does nothing.
    const int x0 = row_inside ? inside_x0 : target.Right();
    const int x1 = row_inside ? inside_x1 : target.Right();
    if (op != RasterOp::SRCPAINT) {  // black combines to black under AND and COPY
      for (int tx = target.x; tx < x0; ++tx) out[tx] = kBlack;
      for (int tx = x1; tx < target.Right(); ++tx) out[tx] = kBlack;
    }
    if (!row_inside) continue;
    // Shifted so that one index serves both rows: in[tx] is source column sx + (tx - x).
    const Pixel* in = src.Row(src_y) + (sx - x);
    switch (op) {
      case RasterOp::SRCCOPY:
        // memcpy is one reason the rectangles must not overlap within one bitmap.
        std::memcpy(out + x0, in + x0, sizeof(Pixel) * static_cast<std::size_t>(x1 - x0));
        break;
      case RasterOp::SRCAND:
        for (int tx = x0; tx < x1; ++tx) out[tx] &= in[tx];
        break;
      case RasterOp::SRCPAINT:
        for (int tx = x0; tx < x1; ++tx) out[tx] |= in[tx];
        break;
    }
  }
  dst.MarkChanged(target);
}

void StretchBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy, int sw,
                int sh, RasterOp op) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const Rect target = Intersect(Rect{x, y, w, h}, dst.DrawableArea());
  if (target.Empty()) return;
  // Nearest neighbour: the centre of each destination pixel maps into the source. The
  // column map is worked out once per call, into a buffer that is reused.
  static thread_local std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(target.w));
  for (int tx = target.x; tx < target.Right(); ++tx) {
    const long long col = tx - x;
    // Doubling keeps the half-pixel centre in whole numbers, and 64-bit arithmetic gives the
    // products room. Stretching 2 columns to 4 picks 0, 0, 1, 1; shrinking 4 to 2 picks 1 and 3.
    columns[tx - target.x] = sx + static_cast<int>((2 * col + 1) * sw / (2LL * w));
  }
  for (int ty = target.y; ty < target.Bottom(); ++ty) {
    const long long row = ty - y;
    const int src_y = sy + static_cast<int>((2 * row + 1) * sh / (2LL * h));
    Pixel* out = dst.Row(ty) + target.x;
    const bool row_inside = src_y >= 0 && src_y < src.Height();
    const Pixel* in = row_inside ? src.Row(src_y) : nullptr;
    for (int i = 0; i < target.w; ++i) {
      const int src_x = columns[i];
      // A position outside the source still goes through the operation as black, so it clears
      // under SRCAND and changes nothing under SRCPAINT.
      const Pixel s = (in && src_x >= 0 && src_x < src.Width()) ? in[src_x] : kBlack;
      out[i] = Combine(out[i], s, op);
    }
  }
  dst.MarkChanged(target);
}

void FillRect(Bitmap& dst, const Rect& r, Pixel colour) {
  const Rect target = Intersect(r, dst.DrawableArea());
  if (target.Empty()) return;
  for (int ty = target.y; ty < target.Bottom(); ++ty) {
    Pixel* out = dst.Row(ty);
    for (int tx = target.x; tx < target.Right(); ++tx) out[tx] = colour;
  }
  dst.MarkChanged(target);
}

}  // namespace plat
