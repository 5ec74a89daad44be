// The bytes of the score file on their own.

#include "persistence/score_record.h"
#include "gtest/gtest.h"

namespace {

TEST(ScoreRecordTest, TheLowByteMergeKeepsEverythingAboveIt) {
  // 1000 is 3 * 256 + 232; the 232 gives way to 220 and the 768 above it stays, so 988.
  EXPECT_EQ(MergeLowByte(1000, 220), 988);
  EXPECT_EQ(MergeLowByte(3, 0), 0);  // 256 was saved as 0
  EXPECT_EQ(MergeLowByte(0x12345678, 0xAB), 0x123456AB);
  // The sign lies above the low byte: -1 has every bit set, and clearing the lowest eight leaves
  // -256.
  EXPECT_EQ(MergeLowByte(-1, 0), -256);
}

TEST(ScoreRecordTest, WholeValuesComeBackFromTheirOwnExtensionOnly) {
  // 300 and 1500 don't fit a byte: their low bytes are 44 and 220, so the rest must come from the
  // extension.
  for (const auto& [credits, hiscore] :
       {std::pair{300, 1500}, std::pair{0, 0}, std::pair{255, 256}, std::pair{99999, 999999999}}) {
    const ScoreFileBytes bytes = EncodeScoreFile(credits, hiscore);
    ScoreExtensionBytes extension;
    std::copy(bytes.begin() + 2, bytes.end(), extension.begin());
    const auto whole = DecodeScoreExtension(bytes[0], bytes[1], extension);
    // Stops the test here on an empty result, which the lines below would dereference.
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Credits, credits);
    EXPECT_EQ(whole->HiScore, hiscore);
    // First bytes changed by a writer that knows nothing of the extension: not ours.
    EXPECT_FALSE(DecodeScoreExtension(bytes[0] ^ 1, bytes[1], extension));
    EXPECT_FALSE(DecodeScoreExtension(bytes[0], bytes[1] ^ 1, extension));
  }
}

TEST(ScoreRecordTest, AnExtensionClaimingACountNoGameReachesIsNotOurs) {
  for (const auto& [credits, hiscore] : {std::pair{-20, 1000}, std::pair{50, -1},
                                         std::pair{1000000000, 1000}, std::pair{5, 2147483647}}) {
    // The first two bytes and the extension come from the same encoding, so only the values
    // themselves can cause the refusal.
    const ScoreFileBytes bytes = EncodeScoreFile(credits, hiscore);
    ScoreExtensionBytes extension;
    std::copy(bytes.begin() + 2, bytes.end(), extension.begin());
    EXPECT_FALSE(DecodeScoreExtension(bytes[0], bytes[1], extension)) << credits << " " << hiscore;
  }
}

}  // namespace
