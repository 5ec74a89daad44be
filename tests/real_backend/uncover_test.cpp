// The game window keeps its own contents: covering and uncovering it, or hiding and
// showing it again, changes no pixel, neither on the screen nor in what the game drew,
// and does not run the game's paint handler (which would put back an older copy of the
// window: SCORE before the count-out, the bet markers dark).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "presentation/reels.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::DifferingFromTheSurface;
using real_test::RealProgram;
using real_test::WaitUntil;

int Differing(const plat::Bitmap& a, const plat::Bitmap& b) {
  if (a.Bounds() != b.Bounds()) return -1;
  int differing = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) differing += a.Pixels()[i] != b.Pixels()[i];
  return differing;
}

void ExpectUncoveringChangesNothing(RealProgram& rp, const char* after) {
  SCOPED_TRACE(after);
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  probe.RunEventsFor(100);
  const plat::Bitmap drawn = f.Canvas;
  const plat::Bitmap shown = probe.GrabScreen(f);
  ASSERT_EQ(shown.Bounds(), drawn.Bounds());
  const int paints = rp.paints;
  probe.CoverAndUncover(f);
  EXPECT_EQ(rp.paints, paints);
  EXPECT_EQ(Differing(f.Canvas, drawn), 0);
  EXPECT_EQ(Differing(probe.GrabScreen(f), shown), 0);
}

TEST(RealWindowContents, UncoveringShowsWhatTheGameLastDrew) {
  RealProgram rp;
  TForm1& f = rp.form();
  GameState& s = rp.p().State;
  qtui::ScreenProbe& probe = rp.probe;
  rp.Run(
      [&] {
        ASSERT_TRUE(WaitUntil(
            probe, [&] { return s.FirstPaintDone == 1; }, 10000));
        ExpectUncoveringChangesNothing(rp, "the intro");
        // New game takes its copy of the window with SCORE at 0, then counts 50 in.
        probe.Choose(f.gamestart);
        ASSERT_TRUE(WaitUntil(probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }));
        ExpectUncoveringChangesNothing(rp, "a count-out");
        probe.Click(f.BitBtn2);
        ASSERT_EQ(s.BetLines, 1);
        ExpectUncoveringChangesNothing(rp, "a bet");
        probe.Choose(f.gamesave);
        ASSERT_TRUE(rp.error_boxes.empty());
        ExpectUncoveringChangesNothing(rp, "Save");
        f.Close();
      },
      40000);
}

// The frames of a spin reach the screen whole: whenever the screen is looked at during
// the spin, it shows what the game last drew, also just after another window covered
// the game's (frames that go to the X server straight from the surface leave Qt's copy
// of the window behind, which then must not be what comes back).
TEST(RealWindowContents, TheScreenShowsEveryFrameOfASpinAsDrawn) {
  RealProgram rp;
  TForm1& f = rp.form();
  GameState& s = rp.p().State;
  qtui::ScreenProbe& probe = rp.probe;
  int looks = 0;
  int wrong = 0;
  bool spun = false;
  std::function<void()> look = [&] {
    if (spun) return;
    if (CellsMoving(s)) {
      ++looks;
      if (looks == 10) probe.CoverAndTakeAway(f);
      const int differing = DifferingFromTheSurface(rp, probe.GrabScreen(f));
      if (differing != 0) {
        ++wrong;
        ADD_FAILURE() << "frame " << s.SpinFrame << (looks == 10 ? " (uncovered)" : "") << ": "
                      << differing << " pixels differ";
      }
    }
    probe.After(97, look);
  };
  rp.Run(
      [&] {
        ASSERT_TRUE(WaitUntil(
            probe, [&] { return s.FirstPaintDone == 1; }, 10000));
        probe.Choose(f.gamestart);
        ASSERT_TRUE(WaitUntil(probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }));
        probe.Click(f.BitBtn2);
        probe.After(97, look);
        probe.Click(f.BitBtn3);  // returns when the spin has ended
        spun = true;
        probe.CoverAndTakeAway(f);
        EXPECT_EQ(DifferingFromTheSurface(rp, probe.GrabScreen(f)), 0)
            << "uncovered after the spin";
        f.Close();
      },
      40000);
  // A spin lasts about seven seconds.
  EXPECT_GE(looks, 30);
  EXPECT_EQ(wrong, 0);
}

}  // namespace

// On a screen the desktop scales (the test runs again with QT_SCALE_FACTOR=2), the
// screen shows the surface with each pixel as a block of whole device pixels, nothing
// smoothed, after a full picture (the title) and after frames that changed only parts.
TEST(RealWindowContents, ShowsTheSurfaceEnlargedByWholePixels) {
  RealProgram rp;
  TForm1& f = rp.form();
  GameState& s = rp.p().State;
  qtui::ScreenProbe& probe = rp.probe;
  const auto expect_enlarged = [&](const char* after) {
    SCOPED_TRACE(after);
    probe.RunEventsFor(100);
    // What the window paints, in device pixels.
    EXPECT_EQ(DifferingFromTheSurface(rp, probe.GrabClient(f)), 0);
  };
  rp.Run(
      [&] {
        ASSERT_TRUE(WaitUntil(
            probe, [&] { return s.FirstPaintDone == 1; }, 10000));
        expect_enlarged("the intro");
        probe.Choose(f.gamestart);
        ASSERT_TRUE(WaitUntil(probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }));
        expect_enlarged("New game");
        probe.Click(f.BitBtn2);
        probe.Click(f.BitBtn3);
        expect_enlarged("a spin");
        f.Close();
      },
      40000);
}
