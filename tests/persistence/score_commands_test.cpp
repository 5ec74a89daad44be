// Save and Load on the board: the plate stays up for two seconds in which the game
// handles nothing, the file is touched only after them, and the board under the plate
// comes back.
//
// Drawing takes no virtual time on the headless backend, so whether the two seconds
// count from before the plate (Load) or after it (Save) makes no difference here; what
// shows is the hold itself and the order of plate, wait and file.

#include "gtest/gtest.h"
#include "persistence/score_record.h"
#include "presentation/sheet_layout.h"
#include "tests/game/game_checks.h"

namespace game_test {
namespace {

using testing_support::ReadBytes;
using testing_support::TestSheetColours;
using testing_support::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

std::vector<plat::Pixel> NoticeAreaPixels(const plat::Bitmap& surface) {
  std::vector<plat::Pixel> pixels;
  for (int y = window::kNoticeArea.y; y < window::kNoticeArea.y + window::kNoticeArea.h; ++y) {
    for (int x = window::kNoticeArea.x; x < window::kNoticeArea.x + window::kNoticeArea.w; ++x) {
      pixels.push_back(surface.Get(x, y));
    }
  }
  return pixels;
}

// What the board and the file looked like at each step of the wait.
struct DuringTheWait {
  std::vector<plat::Pixel> notice;
  std::vector<Bytes> file;
  std::vector<std::int32_t> credits;
};

TEST(ScoreCommandsTest, SaveHoldsItsPlateTwoSecondsWhileTheCountOutWaits) {
  GameFixture run;
  run.sim.Choose(run.form().gamestart);
  run.sim.Advance(105);  // ten of the fifty starting credits are in
  ASSERT_EQ(run.state().Credits, 10);
  const auto board = NoticeAreaPixels(run.surface());

  DuringTheWait seen;
  run.sim.OnIdleStep = [&] {
    seen.notice.push_back(NoticeColour(run.surface()));
    seen.file.push_back(ReadBytes(run.ScorePath()));
    seen.credits.push_back(run.state().Credits);
  };
  const std::int64_t chosen = run.sim.Now();
  run.sim.Choose(run.form().gamesave);
  run.sim.OnIdleStep = nullptr;

  EXPECT_EQ(run.sim.Now() - chosen, 2000);
  ASSERT_FALSE(seen.notice.empty());
  for (std::size_t i = 0; i < seen.notice.size(); ++i) {
    EXPECT_EQ(seen.notice[i], TestSheetColours::kSave);
    EXPECT_EQ(seen.file[i], (Bytes{0, 0}));
    EXPECT_EQ(seen.credits[i], 10);
  }
  // The credits as counted up to the save.
  const ScoreFileBytes saved = EncodeScoreFile(10, 768);
  EXPECT_EQ(ReadBytes(run.ScorePath()), Bytes(saved.begin(), saved.end()));
  EXPECT_EQ(NoticeAreaPixels(run.surface()), board);
  EXPECT_EQ(run.form().Timer_mess.Interval(), 600u);

  // The count-out resumes: the tick that fell due meanwhile comes at once.
  run.sim.RunPending();
  EXPECT_EQ(run.state().Credits, 11);
  run.sim.Advance(500);
  EXPECT_EQ(run.state().Credits, 50);
}

TEST(ScoreCommandsTest, LoadHoldsItsPlateTwoSecondsBeforeItReads) {
  GameFixture run;
  run.NewGameAndFill();
  WriteBytes(run.ScorePath(), {44, 220});
  const auto board = NoticeAreaPixels(run.surface());

  DuringTheWait seen;
  run.sim.OnIdleStep = [&] {
    seen.notice.push_back(NoticeColour(run.surface()));
    seen.credits.push_back(run.state().Credits);
  };
  const std::int64_t chosen = run.sim.Now();
  run.sim.Choose(run.form().gameload);
  run.sim.OnIdleStep = nullptr;

  EXPECT_EQ(run.sim.Now() - chosen, 2000);
  ASSERT_FALSE(seen.notice.empty());
  for (std::size_t i = 0; i < seen.notice.size(); ++i) {
    EXPECT_EQ(seen.notice[i], TestSheetColours::kLoad);
    EXPECT_EQ(seen.credits[i], 50);
  }
  EXPECT_EQ(run.state().Credits, 44);
  EXPECT_EQ(run.state().HiScore, 988);
  // The board under the plate is back, but for the counters, which show what was read.
  EXPECT_EQ(NoticeAreaPixels(run.surface()), board);
  EXPECT_EQ(ShownScore(run.surface()), 44);
  EXPECT_EQ(ShownHiScore(run.surface()), 988);
  EXPECT_FALSE(run.form().gameload.Enabled);
  EXPECT_TRUE(run.form().gamesave.Enabled);
}

// Kept as the game always had it: no snapshot after a load, so a repaint shows the
// counters from before it until they are next drawn.
TEST(ScoreCommandsTest, ARepaintAfterLoadShowsTheCountersOfTheLastSnapshot) {
  GameFixture run;
  run.NewGameAndFill();
  WriteBytes(run.ScorePath(), {44, 220});
  run.sim.Choose(run.form().gameload);
  ASSERT_EQ(ShownScore(run.surface()), 44);
  run.sim.Expose(run.form(), run.surface().Bounds());
  run.sim.RunPending();
  EXPECT_EQ(ShownScore(run.surface()), 0);  // as New game's snapshot had it
  EXPECT_EQ(ShownHiScore(run.surface()), 768);
  EXPECT_EQ(run.state().Credits, 44);
}

}  // namespace
}  // namespace game_test
