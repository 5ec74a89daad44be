/*
 * Resizes a bitmap, moves its pixels between memories and keeps the changed area in two forms, a
 * bounding box and a short list of parts, which are reset together.
 */
#include "platform/bitmap.h"

namespace plat {

void Bitmap::SetSize(int width, int height, Pixel fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height, fill);
  changed_ = Rect{};
  parts_.count = 0;
  MarkChanged(Bounds());
}

void Bitmap::PlaceIn(PixelMemory* memory) {
  if (pixels_.get_allocator().Memory() == memory) return;
  PixelVector moved(pixels_.begin(), pixels_.end(), PixelAllocator<Pixel>(memory));
  // The swap takes the new allocator along, which an assignment would not; `moved` then frees the
  // old pixels through their own.
  pixels_.swap(moved);
}

void Bitmap::MarkChanged(const Rect& r) {
  const Rect part = Intersect(r, Bounds());
  if (part.Empty()) return;
  ++change_count_;
  changed_ = Union(changed_, part);
  int kept = 0;
  for (int i = 0; i < parts_.count; ++i) {
    const Rect& old = parts_.rects[i];
    if (Intersect(old, part) == part) return;                     // already inside a changed part
    if (Intersect(old, part) != old) parts_.rects[kept++] = old;  // else the new one holds it
  }
  parts_.count = kept;
  if (parts_.count == ChangedParts::kMost) {
    // changed_ already includes the new part, so this one box stands for all seventeen.
    parts_.rects[0] = changed_;
    parts_.count = 1;
    return;
  }
  parts_.rects[parts_.count++] = part;
}

}  // namespace plat
