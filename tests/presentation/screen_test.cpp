#include <gtest/gtest.h>

#include "platform/raster.h"
#include "presentation/board.h"
#include "presentation/screen.h"
#include "presentation/sheet_layout.h"
#include "tests/presentation/presentation_checks.h"
#include "tests/support/game_fixture.h"

namespace {

using presentation_test::Crop;
using presentation_test::DrawNewBoard;
using presentation_test::SameArea;
using presentation_test::Uniform;
using testing_support::GameFixture;
using C = testing_support::TestSheetColours;

// Frame n (28 down to 0) of the intro: the strip view at y = 8n, stretched onto its
// rectangle, grown from the centre of a w x h client area.
plat::Rect IntroRect(int n, int w, int h) {
  const int hw = w / 2;
  const int hh = h / 2;
  return {hw * n / 28, hh * n / 28, 2 * hw * (28 - n) / 28, 2 * hh * (28 - n) / 28};
}

TEST(Intro, GrowsTheStripFromTheCentreIn29Frames) {
  GameFixture rig({.show = false});
  const plat::Bitmap sheet = testing_support::MakeTestSheet();
  const int w = rig.surface().Width();
  const int h = rig.surface().Height();
  ASSERT_EQ(w, 620);
  ASSERT_EQ(h, 410);
  EXPECT_EQ(IntroRect(28, w, h), (plat::Rect{310, 205, 0, 0}));
  EXPECT_EQ(IntroRect(14, w, h), (plat::Rect{155, 102, 310, 205}));
  EXPECT_EQ(IntroRect(0, w, h), (plat::Rect{0, 0, 620, 410}));

  // Each frame's wait sees the frame before it: navy with one stretched strip view,
  // which covers the smaller ones drawn before.
  int waits = 0;
  rig.sim.OnIdleStep = [&] {
    const int last_drawn = 29 - waits++;
    SCOPED_TRACE(testing::Message() << "wait " << waits);
    EXPECT_EQ(rig.state().FirstPaintDone, 0);
    EXPECT_FALSE(rig.form().BitBtn3.Visible);
    plat::Bitmap expected(w, h, plat::kNavy);
    if (last_drawn <= 28) {
      const plat::Rect r = IntroRect(last_drawn, w, h);
      plat::StretchBlt(expected, r.x, r.y, r.w, r.h, sheet, 0, 8 * last_drawn, 64, 64,
                       plat::RasterOp::SRCCOPY);
    }
    EXPECT_TRUE(expected.Pixels() == rig.surface().Pixels()) << "frame " << last_drawn;
  };
  rig.Show();
  rig.sim.OnIdleStep = nullptr;
  EXPECT_EQ(waits, 29);
  EXPECT_EQ(rig.state().FirstPaintDone, 1);

  // The last frame is the view at 0 (the copy of symbol 7) over the whole area, with
  // the title masked over it.
  plat::Bitmap expected(w, h, plat::kNavy);
  plat::StretchBlt(expected, 0, 0, w, h, sheet, 0, 0, 64, 64, plat::RasterOp::SRCCOPY);
  const plat::Rect title = window::kTitle;
  const plat::Rect inside{title.x + 4, title.y + 4, title.w - 8, title.h - 8};
  EXPECT_TRUE(Uniform(rig.surface(), inside, C::kTitle));
  for (const plat::Rect& ring : {plat::Rect{title.x, title.y, title.w, 4},
                                 plat::Rect{title.x, title.Bottom() - 4, title.w, 4},
                                 plat::Rect{title.x, title.y, 4, title.h},
                                 plat::Rect{title.Right() - 4, title.y, 4, title.h}})
    EXPECT_TRUE(SameArea(rig.surface(), expected, ring));
  EXPECT_TRUE(SameArea(rig.surface(), expected, {0, 0, w, title.y}));
  EXPECT_TRUE(SameArea(rig.surface(), expected, {0, title.Bottom(), w, h - title.Bottom()}));
}

TEST(Intro, EndsWithTheSnapshotAndTheWholeFanfare) {
  GameFixture fx;
  ASSERT_TRUE(fx.sim.error_boxes.empty());
  // 29 frames of 20 ms, then fan2.wav (1500 ms in the test data) played to its end.
  ASSERT_FALSE(fx.sim.sounds.empty());
  const sim::SoundPlay& fanfare = fx.sim.sounds.back();
  EXPECT_EQ(fanfare.name, "fan2.wav");
  EXPECT_FALSE(fanfare.async);
  EXPECT_EQ(fanfare.at, 29 * 20);
  EXPECT_EQ(fx.sim.Now(), 29 * 20 + 1500);
  EXPECT_EQ(fx.sim.sounds.size(), 1u);

  const plat::Bitmap& snapshot = fx.form().Image3.Picture;
  ASSERT_EQ(snapshot.Bounds(), (plat::Rect{0, 0, 620, 430}));
  EXPECT_TRUE(SameArea(snapshot, fx.surface(), fx.surface().Bounds()));
  // Below the 410 rows of the client area the snapshot holds nothing of the window.
  EXPECT_TRUE(Uniform(snapshot, {0, 410, 620, 20}, plat::kBlack));
}

TEST(Intro, OddClientSizeLeavesTheLastColumnOrRowInTheBackground) {
  struct Case {
    int menu_bar;      // the outer size stays 620 x 430
    int client_w = 0;  // or the client size set before the first paint
    int client_h = 0;
  };
  const Case cases[] = {{21}, {20, 621, 411}, {20, 619, 409}};
  for (const Case& c : cases) {
    GameFixture fx({.show = false});
    fx.sim.SetMenuBarHeight(c.menu_bar);
    fx.Start(/*show=*/false);
    if (c.client_w) fx.form().SetClientSize(c.client_w, c.client_h);
    fx.p().Run();
    const int w = fx.surface().Width();
    const int h = fx.surface().Height();
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    const int covered_w = w / 2 * 2;
    const int covered_h = h / 2 * 2;
    EXPECT_TRUE(Uniform(fx.surface(), {covered_w, 0, w - covered_w, h}, plat::kNavy));
    EXPECT_TRUE(Uniform(fx.surface(), {0, covered_h, w, h - covered_h}, plat::kNavy));
    EXPECT_TRUE(Uniform(fx.surface(), {covered_w - 1, 0, 1, covered_h}, C::kStripTop));
    EXPECT_TRUE(Uniform(fx.surface(), {0, covered_h - 1, covered_w, 1}, C::kStripTop));
  }
}

TEST(Screen, LaterPaintsCopyTheSnapshotBackIntoTheRepaintedPart) {
  GameFixture fx;
  // New game's picture: the empty board, then its snapshot.
  DrawNewBoard(fx.p());
  SnapshotScreen(fx.p().Form1->screen());
  const plat::Bitmap board = fx.surface();
  // Later drawing (a lit marker, a counted-in SCORE) is not in the snapshot.
  DrawLineMarker(fx.p().Form1->screen(), 1, 1);
  fx.state().Credits = 50;
  DrawScores(fx.p().Form1->screen(), fx.p().State);
  const plat::Bitmap drawn = fx.surface();

  const plat::Rect exposed{0, 0, 620, 200};  // covers the counters, not the marker
  fx.sim.Expose(fx.form(), exposed);
  fx.sim.RunPending();
  EXPECT_TRUE(SameArea(fx.surface(), board, exposed));
  EXPECT_TRUE(SameArea(fx.surface(), drawn, {0, 200, 620, 210}));
  EXPECT_EQ(presentation_test::ReadCounter(fx.surface(), window::kScoreDigitsY), "00000");

  // The whole window: the marker goes dark again too.
  fx.sim.Expose(fx.form(), fx.surface().Bounds());
  fx.sim.RunPending();
  EXPECT_EQ(fx.surface().Pixels(), board.Pixels());
}

}  // namespace
