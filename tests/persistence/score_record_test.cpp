// The bytes of the score file on their own.

#include "persistence/score_record.h"
#include "gtest/gtest.h"

#include <vector>

namespace {

TEST(ScoreRecordTest, TheLowByteMergeKeepsEverythingAboveIt) {
  EXPECT_EQ(MergeLowByte(1000, 220), 988);
  EXPECT_EQ(MergeLowByte(3, 0), 0);  // 256 was saved as 0
  EXPECT_EQ(MergeLowByte(0x12345678, 0xAB), 0x123456AB);
  EXPECT_EQ(MergeLowByte(-1, 0), -256);
}

TEST(ScoreRecordTest, WholeValuesComeBackFromTheirOwnExtensionOnly) {
  for (const auto& [credits, hiscore] :
       {std::pair{300, 1500}, std::pair{0, 0}, std::pair{255, 256}, std::pair{99999, 999999999}}) {
    const ScoreFileBytes bytes = EncodeScoreFile(credits, hiscore);
    const std::uint8_t* record = bytes.data() + kScoreLowBytes;
    const std::size_t size = bytes.size() - kScoreLowBytes;
    const auto whole = DecodeScoreRecord(bytes[0], bytes[1], record, size);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Credits, credits);
    EXPECT_EQ(whole->HiScore, hiscore);
    // First bytes changed by a writer that knows nothing of the extension: not ours.
    EXPECT_FALSE(DecodeScoreRecord(bytes[0] ^ 1, bytes[1], record, size));
    EXPECT_FALSE(DecodeScoreRecord(bytes[0], bytes[1] ^ 1, record, size));
  }
}

TEST(ScoreRecordTest, AnExtensionClaimingACountNoGameReachesIsNotOurs) {
  for (const auto& [credits, hiscore] : {std::pair{-20, 1000}, std::pair{50, -1},
                                         std::pair{1000000000, 1000}, std::pair{5, 2147483647}}) {
    const ScoreFileBytes bytes = EncodeScoreFile(credits, hiscore);
    EXPECT_FALSE(DecodeScoreRecord(bytes[0], bytes[1], bytes.data() + kScoreLowBytes,
                                   bytes.size() - kScoreLowBytes))
        << credits << " " << hiscore;
  }
}

// A record is taken by its tag: one of a version this copy does not know (a later one,
// with more fields) gives no whole values, and the load keeps to the two low bytes.
TEST(ScoreRecordTest, ARecordOfAnUnknownVersionGivesNoWholeValues) {
  const ScoreFileBytes today = EncodeScoreFile(300, 1500);
  std::vector<std::uint8_t> record(today.begin() + kScoreLowBytes, today.end());
  ASSERT_TRUE(DecodeScoreRecord(today[0], today[1], record.data(), record.size()));
  EXPECT_FALSE(DecodeScoreRecord(today[0], today[1], record.data(), record.size() - 1));
  record[3] = '9';
  record.resize(40, 0);
  EXPECT_FALSE(FindScoreRecordVersion({record[0], record[1], record[2], record[3]}));
  EXPECT_FALSE(DecodeScoreRecord(today[0], today[1], record.data(), record.size()));
}

}  // namespace
