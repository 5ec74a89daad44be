#pragma once
// What the presentation tests share beside the game fixture (whose sim.OnIdleStep sees
// each frame of the intro or of a spin as it is drawn): pixel checks against the test
// sheet's colours.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace presentation_test {

// The board as New game leaves it drawn: SetupBoard, then the cells.
void DrawNewBoard(Program& p);

plat::Bitmap Crop(const plat::Bitmap& from, const plat::Rect& r);
testing::AssertionResult Uniform(const plat::Bitmap& b, const plat::Rect& r, plat::Pixel colour);
testing::AssertionResult SameArea(const plat::Bitmap& a, const plat::Bitmap& b,
                                  const plat::Rect& r);
// The five digits a counter shows at row y of the window, read by the test sheet's
// digit colours ('?' where no digit is).
std::string ReadCounter(const plat::Bitmap& surface, int y);
// The lamps (0..6) drawn lit; the unlit ones must show the unlit picture.
std::vector<int> LitLamps(const plat::Bitmap& surface);

}  // namespace presentation_test
