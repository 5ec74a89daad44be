#include "platform/raster.h"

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

void BitBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy,
            RasterOp op) {
  const Rect target = Intersect(Rect{x, y, w, h}, dst.DrawableArea());
  if (target.Empty()) return;
  for (int ty = target.y; ty < target.Bottom(); ++ty) {
    const int src_y = sy + (ty - y);
    Pixel* out = dst.Row(ty);
    const bool row_inside = src_y >= 0 && src_y < src.Height();
    const Pixel* in = row_inside ? src.Row(src_y) : nullptr;
    for (int tx = target.x; tx < target.Right(); ++tx) {
      const int src_x = sx + (tx - x);
      const Pixel s = (in && src_x >= 0 && src_x < src.Width()) ? in[src_x] : kBlack;
      out[tx] = Combine(out[tx], s, op);
    }
  }
  dst.MarkChanged(target);
}

void StretchBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy, int sw,
                int sh, RasterOp op) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const Rect target = Intersect(Rect{x, y, w, h}, dst.DrawableArea());
  if (target.Empty()) return;
  for (int ty = target.y; ty < target.Bottom(); ++ty) {
    // Nearest neighbour: the centre of the destination pixel maps into the source.
    const long long row = ty - y;
    const int src_y = sy + static_cast<int>((2 * row + 1) * sh / (2LL * h));
    Pixel* out = dst.Row(ty);
    for (int tx = target.x; tx < target.Right(); ++tx) {
      const long long col = tx - x;
      const int src_x = sx + static_cast<int>((2 * col + 1) * sw / (2LL * w));
      out[tx] = Combine(out[tx], src.Get(src_x, src_y), op);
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
