/*
 * Widens each row of pixels once, then copies the finished row for the rest of the block's height.
 */
#include "platform/qt/pixel_copy.h"

#include <cstring>

namespace qtui {

void CopyEnlarged(const plat::Bitmap& surface, const plat::Rect& part, int scale, std::uint32_t* to,
                  std::ptrdiff_t pitch) {
  const plat::Rect r = plat::Intersect(part, surface.Bounds());
  if (r.Empty() || scale < 1) return;
  const auto row_bytes = static_cast<std::size_t>(r.w) * scale * sizeof(std::uint32_t);
  for (int y = r.y; y < r.Bottom(); ++y) {
    const plat::Pixel* from = surface.Row(y) + r.x;
    // Rows count from the cut rectangle's top: with scale 3 and pitch 100, its second row starts
    // at to + 300.
    std::uint32_t* first = to + (y - r.y) * scale * pitch;
    if (scale == 1) {
      for (int x = 0; x < r.w; ++x) first[x] = 0xFF000000u | from[x];
      continue;
    }
    std::uint32_t* out = first;
    for (int x = 0; x < r.w; ++x) {
      const std::uint32_t v = 0xFF000000u | from[x];
      for (int k = 0; k < scale; ++k) *out++ = v;
    }
    // Only the width just written is copied; pixels beyond it stay untouched.
    for (int k = 1; k < scale; ++k) std::memcpy(first + k * pitch, first, row_bytes);
  }
}

}  // namespace qtui
