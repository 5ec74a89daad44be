/*
 * Pins the generator to known draws, since the game's boards and spins follow from the seed alone.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

namespace {

TEST(RandomGenerator, FirstDrawsFromSeedZeroGiveTheFirstBoard) {
  plat::RandomGenerator r;
  std::vector<int> offsets;
  for (int i = 0; i < 9; ++i) offsets.push_back((r.Random(7) + 1) * 64);
  EXPECT_EQ(offsets, (std::vector<int>{64, 64, 448, 128, 128, 320, 192, 128, 192}));
}

TEST(RandomGenerator, ReseedTakesTheMillisecondOfTheDay) {
  plat::RandomGenerator r;
  r.Randomize(plat::TimeOfDay{12, 34, 56, 789});
  // 12:34:56 is 45296 seconds into the day; times 1000 plus 789 gives the seed.
  EXPECT_EQ(r.RandSeed, 45296789u);
  EXPECT_EQ(r.Random(1000), 488);  // the spin value of the game's worked draw
  r.Randomize(plat::TimeOfDay{23, 59, 59, 999});
  EXPECT_EQ(r.RandSeed, 86399999u);
}

TEST(RandomGenerator, ResultStaysBelowN) {
  plat::RandomGenerator r;
  r.RandSeed = 0xFFFFFFFFu;
  for (int i = 0; i < 10000; ++i) {
    const int v = r.Random(8);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 8);
  }
  // An empty range has no value below it, so the result is 0.
  EXPECT_EQ(r.Random(0), 0);
}

}  // namespace
