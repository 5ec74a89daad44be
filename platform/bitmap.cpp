#include "platform/bitmap.h"

namespace plat {

void Bitmap::SetSize(int width, int height, Pixel fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height, fill);
  changed_ = Bounds();
}

}  // namespace plat
