#include <gtest/gtest.h>

#include <vector>

#include "platform/raster.h"

namespace {

using plat::Bitmap;
using plat::RasterOp;

// A bitmap whose every pixel tells its place: 0x00XXYY + a base.
Bitmap Numbered(int w, int h, plat::Pixel base) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.At(x, y) = base + (x << 8) + y;
  return b;
}

TEST(Raster, RasterOperationsCombineBitwise) {
  struct Case {
    RasterOp op;
    plat::Pixel expected;
  };
  const Case cases[] = {{RasterOp::SRCCOPY, 0x0F0F0F},
                        {RasterOp::SRCAND, 0x0F0F0F & 0x33CC55},
                        {RasterOp::SRCPAINT, 0x0F0F0F | 0x33CC55}};
  for (const Case& c : cases) {
    Bitmap dst(2, 2, 0x33CC55);
    const Bitmap src(2, 2, 0x0F0F0F);
    plat::BitBlt(dst, 0, 0, 2, 2, src, 0, 0, c.op);
    EXPECT_EQ(dst.At(1, 1), c.expected) << static_cast<int>(c.op);
  }
}

TEST(Raster, DestinationClipsAndSourceOutsideReadsBlack) {
  const Bitmap src = Numbered(4, 4, 0x100000);
  Bitmap dst(5, 5, 0xABCDEF);
  // Copy from (-1, -1): the first row and column come from outside the source.
  plat::BitBlt(dst, 3, 3, 4, 4, src, -1, -1, RasterOp::SRCCOPY);
  EXPECT_EQ(dst.At(2, 2), 0xABCDEFu);                  // outside the target: untouched
  EXPECT_EQ(dst.At(3, 3), plat::kBlack);               // source (-1, -1)
  EXPECT_EQ(dst.At(4, 4), 0x100000u);                  // source (0, 0)
  EXPECT_EQ(dst.Changed(), (plat::Rect{0, 0, 5, 5}));  // new bitmap: all changed
  dst.TakeChanged();
  dst.At(4, 4) = 0;  // so that the copy below changes a pixel
  plat::BitBlt(dst, 3, 3, 4, 4, src, -1, -1, RasterOp::SRCCOPY);
  EXPECT_EQ(dst.Changed(), (plat::Rect{3, 3, 2, 2}));  // only the clipped part
}

TEST(Raster, EmptySourceDrawsBlackAndPaintChangesNothing) {
  const Bitmap empty;
  Bitmap dst(3, 3, 0x123456);
  plat::BitBlt(dst, 0, 0, 3, 3, empty, 0, 0, RasterOp::SRCPAINT);
  EXPECT_EQ(dst.At(1, 1), 0x123456u);
  plat::StretchBlt(dst, 0, 0, 3, 3, empty, 0, 0, 10, 10, RasterOp::SRCCOPY);
  EXPECT_EQ(dst.At(1, 1), plat::kBlack);
}

TEST(Raster, ClipRectangleKeepsDrawingInside) {
  Bitmap dst(6, 6, 0x111111);
  dst.SetClip(plat::Rect{2, 2, 2, 2});
  plat::FillRect(dst, plat::Rect{0, 0, 6, 6}, 0x222222);
  EXPECT_EQ(dst.At(1, 1), 0x111111u);
  EXPECT_EQ(dst.At(2, 2), 0x222222u);
  EXPECT_EQ(dst.At(4, 4), 0x111111u);
  dst.ClearClip();
  plat::FillRect(dst, plat::Rect{-3, -3, 100, 100}, 0x333333);
  EXPECT_EQ(dst.At(5, 5), 0x333333u);
}

TEST(Raster, StretchMapsWholeSourceOntoWholeDestination) {
  // Enlarging a 2 x 2 picture to 4 x 6 repeats each source pixel in a 2 x 3 block.
  const Bitmap src = Numbered(2, 2, 0x200000);
  Bitmap dst(4, 6);
  plat::StretchBlt(dst, 0, 0, 4, 6, src, 0, 0, 2, 2, RasterOp::SRCCOPY);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, y), src.At(x / 2, y / 3)) << x << "," << y;
  // Shrinking 290 x 48 onto 296 x 88 and back keeps the corners.
  const Bitmap plate = Numbered(290, 48, 0x300000);
  Bitmap area(296, 88);
  plat::StretchBlt(area, 0, 0, 296, 88, plate, 0, 0, 290, 48, RasterOp::SRCCOPY);
  EXPECT_EQ(area.At(0, 0), plate.At(0, 0));
  EXPECT_EQ(area.At(295, 87), plate.At(289, 47));
  // A source rectangle reaching outside the source stretches black in.
  Bitmap half(4, 2, 0xFFFFFF);
  plat::StretchBlt(half, 0, 0, 4, 2, src, 1, 0, 2, 2, RasterOp::SRCCOPY);
  EXPECT_EQ(half.At(0, 0), src.At(1, 0));
  EXPECT_EQ(half.At(3, 0), plat::kBlack);
}

TEST(Raster, SetSizeKeepsPixelsOnlyWhenTheSizeIsUnchanged) {
  Bitmap b(3, 3, 0x444444);
  b.At(1, 1) = 0x555555;
  b.SetSize(3, 3);
  EXPECT_EQ(b.At(1, 1), 0x555555u);
  b.SetSize(4, 3);
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.At(1, 1), plat::kBlack);
  b.SetSize(-5, 2);
  EXPECT_TRUE(b.IsEmpty());
}

std::vector<plat::Rect> Parts(Bitmap& b) {
  const plat::ChangedParts parts = b.TakeChangedParts();
  return {parts.begin(), parts.end()};
}

// What reaches the screen is the rectangles drawn, not the box around them: a frame's
// nine cells are nine copies, the gaps between them untouched.
TEST(Raster, ChangedPartsAreTheRectanglesDrawn) {
  Bitmap surface(200, 200);
  surface.TakeChanged();
  const Bitmap cell(10, 10, 0x123456);
  for (int i = 0; i < 9; ++i) {
    plat::BitBlt(surface, 20 * (i % 3), 20 * (i / 3), 10, 10, cell, 0, 0, RasterOp::SRCCOPY);
  }
  EXPECT_EQ(surface.Changed(), (plat::Rect{0, 0, 50, 50}));
  const std::vector<plat::Rect> nine = Parts(surface);
  ASSERT_EQ(nine.size(), 9u);
  EXPECT_EQ(nine[4], (plat::Rect{20, 20, 10, 10}));
  EXPECT_TRUE(surface.Changed().Empty());
  EXPECT_TRUE(Parts(surface).empty());

  // A part inside another adds nothing; one that holds others replaces them; a part is
  // cut to the bitmap.
  plat::FillRect(surface, plat::Rect{0, 0, 10, 10}, 1);
  plat::FillRect(surface, plat::Rect{2, 2, 3, 3}, 2);
  plat::FillRect(surface, plat::Rect{190, 190, 30, 30}, 3);
  plat::FillRect(surface, plat::Rect{0, 0, 60, 20}, 4);
  EXPECT_EQ(Parts(surface), (std::vector<plat::Rect>{{190, 190, 10, 10}, {0, 0, 60, 20}}));

  // Past the most it keeps, the parts merge into their box.
  for (int i = 0; i <= plat::ChangedParts::kMost; ++i) {
    plat::FillRect(surface, plat::Rect{10 * i, 100, 5, 5}, 5);
  }
  EXPECT_EQ(Parts(surface), (std::vector<plat::Rect>{{0, 100, 165, 5}}));
  surface.MarkChanged(plat::Rect{1, 1, 2, 2});
  EXPECT_EQ(surface.TakeChanged(), (plat::Rect{1, 1, 2, 2}));
  EXPECT_TRUE(Parts(surface).empty());
}

}  // namespace

// Memory of the backend's that counts what it holds.
class CountingMemory final : public plat::PixelMemory {
 public:
  void* Allocate(std::size_t bytes) override {
    held += bytes;
    return ::operator new(bytes);
  }
  void Free(void* p, std::size_t bytes) override {
    held -= bytes;
    ::operator delete(p);
  }
  std::size_t held = 0;
};

// A bitmap placed in other memory keeps its pixels, and keeps the memory through new
// sizes and assignments; copies of it are plain bitmaps.
TEST(Raster, ABitmapPlacedInOtherMemoryStaysThere) {
  CountingMemory memory;
  {
    plat::Bitmap canvas(4, 3, plat::kNavy);
    canvas.At(1, 2) = plat::kWhite;
    canvas.PlaceIn(&memory);
    EXPECT_EQ(canvas.Memory(), &memory);
    EXPECT_EQ(memory.held, 4u * 3 * sizeof(plat::Pixel));
    EXPECT_EQ(canvas.At(1, 2), plat::kWhite);
    EXPECT_EQ(canvas.At(0, 0), plat::kNavy);

    const plat::Bitmap copy = canvas;
    EXPECT_EQ(copy.Memory(), nullptr);
    EXPECT_EQ(copy.Pixels(), canvas.Pixels());

    canvas = plat::Bitmap(8, 8, plat::kBlack);  // as a form's client area is resized
    EXPECT_EQ(canvas.Memory(), &memory);
    EXPECT_EQ(memory.held, 8u * 8 * sizeof(plat::Pixel));
    canvas.SetSize(16, 16);
    EXPECT_EQ(canvas.Memory(), &memory);
    EXPECT_EQ(memory.held, 16u * 16 * sizeof(plat::Pixel));
  }
  EXPECT_EQ(memory.held, 0u);
}
