// The game window keeps its own contents: covering and uncovering it, or hiding and
// showing it again, changes no pixel, neither on the screen nor in what the game drew,
// and does not run the game's paint handler (which would put back an older copy of the
// window: SCORE before the count-out, the bet markers dark).
#include <gtest/gtest.h>

#include <vector>

#include "tests/real_backend/real_program.h"

namespace {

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
    const plat::Bitmap shown = probe.GrabClient(f);
    ASSERT_GT(f.Canvas.Width(), 0);
    const int scale = shown.Width() / f.Canvas.Width();
    ASSERT_GE(scale, 1);
    ASSERT_EQ(shown.Bounds(),
              (plat::Rect{0, 0, f.Canvas.Width() * scale, f.Canvas.Height() * scale}));
    std::vector<plat::Rect> controls;
    for (const plat::TControl* c : f.Controls()) {
      if (probe.Shown(*c)) controls.push_back(probe.Geometry(*c));
    }
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        const int sx = x / scale, sy = y / scale;
        bool under_control = false;
        for (const plat::Rect& r : controls)
          under_control |= sx >= r.x && sx < r.Right() && sy >= r.y && sy < r.Bottom();
        differing += !under_control && shown.At(x, y) != f.Canvas.At(sx, sy);
      }
    }
    EXPECT_EQ(differing, 0);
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
