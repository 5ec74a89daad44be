#pragma once
// The one copy of the surface's pixels toward the screen, enlarged by a whole factor.

#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace qtui {

// Copies `part` of `surface` (cut to it) into 32-bit device pixels, `to` being where the
// part's top-left pixel goes and `pitch` the pixels from one row of `to` to the next.
// Each pixel becomes a block of `scale` x `scale`, its top byte set: Qt's images take
// that byte as alpha, and the surface leaves it at 0.
void CopyEnlarged(const plat::Bitmap& surface, const plat::Rect& part, int scale, std::uint32_t* to,
                  std::ptrdiff_t pitch);

}  // namespace qtui
