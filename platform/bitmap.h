#pragma once
// A bitmap: width, height and 32-bit pixels 0x00RRGGBB, row by row from the top.
//
// The window's client area is itself a Bitmap (the surface). A bitmap can carry a clip
// rectangle (used while the platform runs a paint handler) and remembers the part that
// drawing has changed since the backend last took it, so that only that part is sent to
// the screen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/geometry.h"

namespace plat {

using Pixel = std::uint32_t;  // 0x00RRGGBB

// The separate rectangles drawing changed, so that a frame's nine cells go to the screen
// as nine cells and not as the box around them. Kept in place, so that taking them
// allocates nothing; past `kMost` they merge into their bounding box.
struct ChangedParts {
  static constexpr int kMost = 16;
  std::array<Rect, kMost> rects{};
  int count = 0;

  const Rect* begin() const { return rects.data(); }
  const Rect* end() const { return rects.data() + count; }
  bool Empty() const { return count == 0; }
};

// Where a bitmap's pixels may live instead of plain memory: the backend gives the window's
// surface memory that the window system reads too, so that a frame needs no copy on the
// way to the screen. Allocate returns memory for `bytes` (aligned at least as new does)
// or throws std::bad_alloc.
class PixelMemory {
 public:
  virtual void* Allocate(std::size_t bytes) = 0;
  virtual void Free(void* p, std::size_t bytes) = 0;

 protected:
  ~PixelMemory() = default;
};

// Allocates from a PixelMemory, or plain memory without one. A copy of a bitmap gets
// plain memory; a bitmap assigned to keeps the memory it has; a swap swaps memories.
template <class T>
class PixelAllocator {
 public:
  using value_type = T;
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::false_type;
  using propagate_on_container_swap = std::true_type;

  PixelAllocator() = default;
  explicit PixelAllocator(PixelMemory* memory) : memory_(memory) {}
  template <class U>
  PixelAllocator(const PixelAllocator<U>& other) : memory_(other.Memory()) {}

  T* allocate(std::size_t n) {
    if (!memory_) return std::allocator<T>{}.allocate(n);
    return static_cast<T*>(memory_->Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (!memory_) return std::allocator<T>{}.deallocate(p, n);
    memory_->Free(p, n * sizeof(T));
  }
  PixelAllocator select_on_container_copy_construction() const { return PixelAllocator(); }
  PixelMemory* Memory() const { return memory_; }

  friend bool operator==(const PixelAllocator& a, const PixelAllocator& b) {
    return a.memory_ == b.memory_;
  }

 private:
  PixelMemory* memory_ = nullptr;
};

using PixelVector = std::vector<Pixel, PixelAllocator<Pixel>>;

// The colours the game names. Navy is red 0, green 0, blue 128.
inline constexpr Pixel kBlack = 0x000000;
inline constexpr Pixel kWhite = 0xFFFFFF;
inline constexpr Pixel kNavy = 0x000080;

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = kBlack) { SetSize(width, height, fill); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }

  // Setting the size the bitmap already has keeps its pixels; any other size gives a
  // bitmap of that size filled with `fill` (a negative size counts as 0).
  void SetSize(int width, int height, Pixel fill = kBlack);

  // Pixel access without checks; callers stay inside 0..Width()-1, 0..Height()-1.
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Out-of-bounds reads give black, as a copy from outside a source does.
  Pixel Get(int x, int y) const {
    return (x < 0 || y < 0 || x >= width_ || y >= height_) ? kBlack : At(x, y);
  }

  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const PixelVector& Pixels() const { return pixels_; }

  // Moves the pixels into `memory` (null: plain memory); later sizes are kept there too.
  void PlaceIn(PixelMemory* memory);
  const PixelMemory* Memory() const { return pixels_.get_allocator().Memory(); }

  Rect Bounds() const { return Rect{0, 0, width_, height_}; }

  // Drawing is kept inside the clip (and the bitmap). No clip: the whole bitmap.
  void SetClip(const Rect& clip) {
    clip_ = clip;
    has_clip_ = true;
  }
  void ClearClip() { has_clip_ = false; }
  Rect DrawableArea() const { return has_clip_ ? Intersect(clip_, Bounds()) : Bounds(); }

  // The part changed by drawing since the last take; raster operations add to it.
  // TakeChanged returns its bounding box and starts afresh; TakeChangedParts returns it
  // as the separate rectangles that were drawn.
  void MarkChanged(const Rect& r);
  Rect Changed() const { return changed_; }
  // Counts the changes marked so far: while it stays the same, nothing has been drawn.
  std::uint64_t ChangeCount() const { return change_count_; }
  Rect TakeChanged() {
    Rect r = changed_;
    changed_ = Rect{};
    parts_.count = 0;
    return r;
  }
  ChangedParts TakeChangedParts() {
    ChangedParts parts = parts_;
    changed_ = Rect{};
    parts_.count = 0;
    return parts;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  PixelVector pixels_;
  Rect clip_;
  bool has_clip_ = false;
  Rect changed_;
  ChangedParts parts_;
  std::uint64_t change_count_ = 0;
};

}  // namespace plat
