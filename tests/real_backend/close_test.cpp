// Closing the real program while the game waits: the close box, or End game from the
// menu (which answers during a spin), ends a spin within a frame, its result lost; the
// close box during Save's notice lets the save be written first.
#include <gtest/gtest.h>

#include "app/program.h"
#include "app/zandorik40.h"
#include "persistence/score_record.h"
#include "tests/real_backend/real_program.h"
#include "tests/support/test_files.h"

namespace {

using real_test::RealProgram;
using real_test::StartGame;
using real_test::WaitUntil;

// The frame the spin had reached when the close handler ran (-1 before).
struct CloseSeen {
  explicit CloseSeen(RealProgram& rp) {
    plat::TNotifyEvent& close = rp.form().OnClose;
    close = [this, &rp, inner = close] {
      spin_frame = rp.p().State.SpinFrame;
      inner();
    };
  }
  std::int32_t spin_frame = -1;
};

TEST(RealClose, DuringASpinTheWindowClosesWithinAFrame) {
  for (const bool by_end_game : {false, true}) {
    SCOPED_TRACE(by_end_game ? "End game, by its access letters" : "the close box");
    RealProgram rp;
    TForm1& f = rp.form();
    qtui::ScreenProbe& probe = rp.probe;
    const GameState& s = rp.p().State;
    CloseSeen closed(rp);
    std::int32_t frame_asked = -1;
    rp.Run([&] {
      StartGame(rp);
      probe.Click(f.BitBtn2);
      probe.After(1500, [&] {
        frame_asked = s.SpinFrame;
        if (by_end_game) {
          probe.PressAlt(f, 'G');
          probe.PressLetter(f, 'X');
        } else {
          probe.PressCloseBox(f);
        }
      });
      // Returns when the spin has been cut short.
      probe.Click(f.BitBtn3);
    });
    ASSERT_GT(frame_asked, 0);
    ASSERT_GE(closed.spin_frame, 0) << "the window did not close";
    // The frame in progress when the request came, at most, and nothing after it.
    EXPECT_LE(closed.spin_frame - frame_asked, 1);
    EXPECT_EQ(s.SpinFrame, closed.spin_frame);
    EXPECT_EQ(s.PayoutPending, 0);
    EXPECT_EQ(rp.p().Sheet, nullptr);
    EXPECT_FALSE(probe.Shown(f));
  }
}

TEST(RealClose, DuringSavesNoticeTheSaveIsWrittenFirst) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  CloseSeen closed(rp);
  rp.Run([&] {
    StartGame(rp);
    probe.After(500, [&] { probe.PressCloseBox(f); });
    probe.Choose(f.gamesave);
  });
  EXPECT_GE(closed.spin_frame, 0) << "the window did not close";
  const ScoreFileBytes saved = EncodeScoreFile(50, rp.p().State.HiScore);
  EXPECT_EQ(testing_support::ReadBytes(rp.dir.File("pts.dat")),
            std::vector<std::uint8_t>(saved.begin(), saved.end()));
}

}  // namespace
