#pragma once
// Rectangles as the game gives them: top-left corner and size, in pixels,
// x to the right and y downward.

#include <algorithm>

namespace plat {

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool operator==(const Rect&) const = default;
};

// The overlap of two rectangles; empty (w or h 0) when they do not meet.
inline Rect Intersect(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.Right(), b.Right());
  const int y1 = std::min(a.Bottom(), b.Bottom());
  if (x1 <= x0 || y1 <= y0) return Rect{};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The smallest rectangle holding both; an empty rectangle adds nothing.
inline Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x);
  const int y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.Right(), b.Right());
  const int y1 = std::max(a.Bottom(), b.Bottom());
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace plat
