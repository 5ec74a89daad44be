// The score file as Save writes it and as Load and New game read it: whole values
// through the extension, the old low-byte merge for every other file, and the ways a
// file step can fail, each stopping its command where it failed.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "gtest/gtest.h"
#include "persistence/score_record.h"
#include "tests/game/game_checks.h"

namespace game_test {
namespace {

using testing_support::ReadBytes;
using testing_support::TestSheetColours;
using testing_support::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

const char* const kNotFound = "ﾌｧｲﾙが見つかりません.";
const char* const kDenied = "ﾌｧｲﾙへのｱｸｾｽが拒否されました.";
const char* const kPastEnd = "ﾌｧｲﾙの末尾以降を読み込みました.";
const char* const kDiskFull = "ﾃﾞｨｽｸがいっぱいです.";
const char* const kInUse = "I/O ｴﾗｰ (32).";

bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

// A game in play: 50 credits counted in, HI-SCORE 768 (1000 with the low byte 0 of the
// starting file), no lines bet.
struct GameInPlay : GameFixture {
  GameInPlay() { NewGameAndFill(); }
};

TEST(ScoreFileTest, SaveWritesBothValuesWholeAfterTheTwoLowBytes) {
  GameInPlay run;
  WriteBytes(run.ScorePath(), Bytes(20, 0xEE));  // a longer file is replaced whole
  run.state().Credits = 300;
  run.state().HiScore = 1500;
  run.sim.Choose(run.form().gamesave);

  // 300 and 1500 keep their low bytes 44 and 220 in front, where older copies read them.
  const Bytes expected = {44, 220, 'Z', 'D', 'K', '1', 0x2C, 0x01, 0, 0, 0xDC, 0x05, 0, 0};
  EXPECT_EQ(ReadBytes(run.ScorePath()), expected);
  EXPECT_FALSE(Exists(run.ScorePath() + ".tmp"));
  EXPECT_TRUE(run.sim.error_boxes.empty());

  // A fresh start: New game keeps the whole hi-score (the credits start from 0 as
  // always), and Load then brings back the whole credits too.
  run.Start();
  run.NewGameAndFill();
  EXPECT_EQ(run.state().HiScore, 1500);
  EXPECT_EQ(run.state().Credits, 50);
  run.sim.Choose(run.form().gameload);
  EXPECT_EQ(run.state().Credits, 300);
  EXPECT_EQ(run.state().HiScore, 1500);
  EXPECT_EQ(ShownScore(run.surface()), 300);
  EXPECT_EQ(ShownHiScore(run.surface()), 1500);
}

TEST(ScoreFileTest, SaveCreatesAScoreFileThatHasGoneMissing) {
  GameInPlay run;
  ::unlink(run.ScorePath().c_str());
  run.sim.Choose(run.form().gamesave);
  EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(50, 768));
  EXPECT_TRUE(run.sim.error_boxes.empty());
}

// What Load makes of each kind of file, in a game at 50 credits and HI-SCORE 768.
TEST(ScoreFileTest, LoadReadsEachKindOfFile) {
  enum class Place { kFile, kMissing, kDirectory };
  struct Case {
    const char* what;
    Place place;
    Bytes bytes;
    std::int32_t credits, hiscore;
    const char* error;  // nullptr: the load succeeds
  };
  Bytes short_extension = ScoreFileOf(300, 1500);
  short_extension.pop_back();
  Bytes other_low_byte = ScoreFileOf(300, 1500);
  other_low_byte[0] = 45;
  Bytes other_tag = ScoreFileOf(300, 1500);
  other_tag[5] = '2';
  const Case cases[] = {
      {"a file we wrote", Place::kFile, ScoreFileOf(300, 1500), 300, 1500, nullptr},
      {"two bytes, merged into the low bytes", Place::kFile, {44, 220}, 44, 768 + 220, nullptr},
      {"three or more bytes: the first two", Place::kFile, {44, 220, 1, 2, 3}, 44, 988, nullptr},
      {"an extension cut short", Place::kFile, short_extension, 44, 988, nullptr},
      {"an extension the low bytes disagree with", Place::kFile, other_low_byte, 45, 988, nullptr},
      {"another tag", Place::kFile, other_tag, 44, 988, nullptr},
      {"one byte: merged, then the end of the file", Place::kFile, {7}, 7, 768, kPastEnd},
      {"an empty file", Place::kFile, {}, 50, 768, kPastEnd},
      {"no file", Place::kMissing, {}, 50, 768, kNotFound},
      {"a directory in its place", Place::kDirectory, {}, 50, 768, kDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameInPlay run;
    ::unlink(run.ScorePath().c_str());
    if (c.place == Place::kFile) WriteBytes(run.ScorePath(), c.bytes);
    if (c.place == Place::kDirectory) ::mkdir(run.ScorePath().c_str(), 0755);

    ASSERT_TRUE(run.sim.Choose(run.form().gameload));

    EXPECT_EQ(run.state().Credits, c.credits);
    EXPECT_EQ(run.state().HiScore, c.hiscore);
    if (c.place == Place::kFile) {
      EXPECT_EQ(ReadBytes(run.ScorePath()), c.bytes);
    }
    if (c.error) {
      // Stopped at the failing step: the plate stays, nothing blinks, nothing redrawn.
      EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{c.error});
      EXPECT_TRUE(run.form().gameload.Enabled);
      EXPECT_EQ(NoticeColour(run.surface()), TestSheetColours::kLoad);
      EXPECT_EQ(run.form().Timer_mess.Interval(), 0u);
      EXPECT_EQ(ShownScore(run.surface()), 50);
    } else {
      EXPECT_TRUE(run.sim.error_boxes.empty());
      EXPECT_FALSE(run.form().gameload.Enabled);
      EXPECT_NE(NoticeColour(run.surface()), TestSheetColours::kLoad);
      EXPECT_EQ(run.form().Timer_mess.Interval(), 600u);
      EXPECT_EQ(ShownScore(run.surface()), c.credits);
      EXPECT_EQ(ShownHiScore(run.surface()), c.hiscore);
    }
  }
}

// Every way a save can fail leaves the old file exactly as it was (nothing half
// written, no stray replacement beside it), the game state untouched, the save plate on
// the board and the notice timer stopped.
TEST(ScoreFileTest, AFailedSaveLeavesTheOldFileAsItWas) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<void>(GameFixture&)> cause;  // the cause lasts while held
    const char* error;
    bool later_save_works;  // once the cause is gone, a save goes through
  };
  const Case cases[] = {
      {"write-protected",
       [](GameFixture& run) -> std::shared_ptr<void> {
         ::chmod(run.ScorePath().c_str(), 0444);
         return std::make_shared<ScopedUnprivileged>(run.dir.path());
       },
       kDenied, false},
      {"held by another copy of the game",
       [](GameFixture& run) -> std::shared_ptr<void> {
         return std::make_shared<ForeignLock>(run.ScorePath(), true);
       },
       kInUse, true},
      {"being read by another copy of the game",
       [](GameFixture& run) -> std::shared_ptr<void> {
         return std::make_shared<ForeignLock>(run.ScorePath(), false);
       },
       kInUse, true},
      {"no room for the new file (its write fails part-way)",
       [](GameFixture&) -> std::shared_ptr<void> {
         return std::make_shared<ScopedFileSizeLimit>(5);
       },
       kDiskFull, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameInPlay run;
    const Bytes old_file = ScoreFileOf(123, 4567);
    WriteBytes(run.ScorePath(), old_file);
    const GameState before = run.state();
    {
      const auto cause = c.cause(run);
      run.sim.Choose(run.form().gamesave);
    }
    EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{c.error});
    EXPECT_EQ(ReadBytes(run.ScorePath()), old_file);
    EXPECT_FALSE(Exists(run.ScorePath() + ".tmp"));
    EXPECT_TRUE(SameState(run.state(), before));
    EXPECT_EQ(NoticeColour(run.surface()), TestSheetColours::kSave);
    EXPECT_EQ(run.form().Timer_mess.Interval(), 0u);

    if (c.later_save_works) {
      run.sim.Choose(run.form().gamesave);
      EXPECT_EQ(run.sim.error_boxes.size(), 1u);
      EXPECT_EQ(ReadBytes(run.ScorePath()), ScoreFileOf(50, 768));
      EXPECT_EQ(run.form().Timer_mess.Interval(), 600u);
    }
  }
}

TEST(ScoreFileTest, SaveRefusesADirectoryInThePlaceOfTheFile) {
  GameInPlay run;
  ::unlink(run.ScorePath().c_str());
  ::mkdir(run.ScorePath().c_str(), 0755);
  run.sim.Choose(run.form().gamesave);
  EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{kDenied});
  EXPECT_TRUE(std::filesystem::is_directory(run.ScorePath()));
  EXPECT_FALSE(Exists(run.ScorePath() + ".tmp"));
}

// Reading needs no write access and shares the file with other readers; only a copy of
// the game that is writing it keeps New game and Load out.
TEST(ScoreFileTest, NewGameAndLoadReadAFileTheyMayNotWrite) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<void>(GameFixture&)> condition;
    const char* error;  // nullptr: both read the file
  };
  const Case cases[] = {
      {"write-protected",
       [](GameFixture& run) -> std::shared_ptr<void> {
         ::chmod(run.ScorePath().c_str(), 0444);
         return std::make_shared<ScopedUnprivileged>(run.dir.path());
       },
       nullptr},
      {"being read by another copy",
       [](GameFixture& run) -> std::shared_ptr<void> {
         return std::make_shared<ForeignLock>(run.ScorePath(), false);
       },
       nullptr},
      {"being written by another copy",
       [](GameFixture& run) -> std::shared_ptr<void> {
         return std::make_shared<ForeignLock>(run.ScorePath(), true);
       },
       kInUse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture run({.score = Bytes{44, 220}});
    const auto condition = c.condition(run);
    run.sim.Choose(run.form().gamestart);
    run.sim.Advance(510);
    if (c.error) {
      EXPECT_EQ(ErrorTexts(run.sim), std::vector<std::string>{c.error});
      EXPECT_TRUE(run.form().gamestart.Enabled);
      EXPECT_EQ(run.state().PayoutPending, 0);
      continue;
    }
    EXPECT_EQ(run.state().HiScore, 988);
    EXPECT_EQ(run.state().Credits, 50);
    run.sim.Choose(run.form().gameload);
    EXPECT_TRUE(run.sim.error_boxes.empty());
    EXPECT_EQ(run.state().Credits, 44);
    EXPECT_FALSE(run.form().gameload.Enabled);
  }
}

}  // namespace
}  // namespace game_test
