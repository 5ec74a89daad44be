/*
 * Draws a starting board and reads finished pictures back for the presentation tests. Digits and
 * lamps are recognised by comparing their whole rectangle with a flat test sheet colour through
 * Uniform. Uniform and SameArea stop at the first wrong pixel and report its place and both
 * colours.
 */
#include "tests/presentation/presentation_checks.h"

#include "presentation/board.h"
#include "presentation/sheet_layout.h"

namespace presentation_test {

using testing_support::TestSheetColours;

// SetupBoard lays out the board with its cells empty, so they are drawn after it.
void DrawNewBoard(Program& p) {
  p.Form1->SetupBoard();
  DrawCells(p.Form1->screen(), p.State);
}

plat::Bitmap Crop(const plat::Bitmap& from, const plat::Rect& r) {
  plat::Bitmap out(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) out.At(x, y) = from.Get(r.x + x, r.y + y);
  return out;
}

testing::AssertionResult Uniform(const plat::Bitmap& b, const plat::Rect& r, plat::Pixel colour) {
  for (int y = r.y; y < r.Bottom(); ++y)
    for (int x = r.x; x < r.Right(); ++x)
      if (b.Get(x, y) != colour)
        return testing::AssertionFailure()
               << std::hex << "pixel (" << std::dec << x << ", " << y << ") is 0x" << std::hex
               << b.Get(x, y) << ", not 0x" << colour;
  return testing::AssertionSuccess();
}

testing::AssertionResult SameArea(const plat::Bitmap& a, const plat::Bitmap& b,
                                  const plat::Rect& r) {
  for (int y = r.y; y < r.Bottom(); ++y)
    for (int x = r.x; x < r.Right(); ++x)
      if (a.Get(x, y) != b.Get(x, y))
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs: 0x"
                                           << std::hex << a.Get(x, y) << " vs 0x" << b.Get(x, y);
  return testing::AssertionSuccess();
}

std::string ReadCounter(const plat::Bitmap& surface, int y) {
  std::string shown;
  // i counts places leftwards from the units: with five digits it runs from 4 to 0, so 1600 reads
  // as "01600".
  for (int i = window::kCounterDigits - 1; i >= 0; --i) {
    const plat::Rect place{window::kUnitsDigitX - window::kDigitPitch * i, y, 24, 36};
    // Stays '?' when no digit's colour fills the place, so a half-drawn digit can't pass as a
    // number.
    char c = '?';
    for (int d = 0; d <= 9; ++d)
      if (Uniform(surface, place, TestSheetColours::Digit(d))) c = static_cast<char>('0' + d);
    shown += c;
  }
  return shown;
}

std::vector<int> LitLamps(const plat::Bitmap& surface) {
  std::vector<int> lit;
  for (int i = 0; i < window::kLampCount; ++i) {
    const plat::Rect place{window::kFirstLamp.x + window::kLampPitch * i, window::kFirstLamp.y, 72,
                           32};
    if (Uniform(surface, place, TestSheetColours::kLampLit)) {
      lit.push_back(i);
    } else {
      // A lamp in neither colour fails the test without stopping it, and is left out of the
      // result.
      EXPECT_TRUE(Uniform(surface, place, TestSheetColours::kLampUnlit)) << "lamp " << i;
    }
  }
  return lit;
}

}  // namespace presentation_test
