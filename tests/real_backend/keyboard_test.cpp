// The game window's buttons from the keyboard: Tab moves the focus along MAXBET, BET and
// START, the focused button shows a ring that stands out on the navy window, and Enter
// presses it as Space does.
#include <gtest/gtest.h>

#include "app/program.h"
#include "app/zandorik40.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::RealProgram;
using real_test::StartGame;

const plat::Pixel kRing = qtui::ScreenProbe::FocusRingColour();

// The pixel on the middle of the button's left edge, as the window shows it.
plat::Pixel LeftEdge(qtui::ScreenProbe& probe, const TForm1& f, const plat::TBitBtn& b) {
  const plat::Rect r = probe.Geometry(b);
  return probe.GrabClient(f).At(r.x, r.y + r.h / 2);
}

TEST(RealKeyboard, TheFocusedButtonShowsItsRingAndEnterPressesIt) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  const GameState& s = rp.p().State;
  rp.Run([&] {
    StartGame(rp);
    for (int tab = 0; tab < 4 && !probe.Focused(f.BitBtn2); ++tab) probe.PressTab(f);
    ASSERT_TRUE(probe.Focused(f.BitBtn2));
    EXPECT_EQ(LeftEdge(probe, f, f.BitBtn2), kRing);
    EXPECT_NE(LeftEdge(probe, f, f.BitBtn1), kRing);
    EXPECT_NE(LeftEdge(probe, f, f.BitBtn3), kRing);

    probe.PressEnter(f);
    EXPECT_EQ(s.BetLines, 1);
    EXPECT_EQ(s.Credits, 49);
    probe.PressTab(f);
    EXPECT_TRUE(probe.Focused(f.BitBtn3));
    EXPECT_EQ(LeftEdge(probe, f, f.BitBtn3), kRing);
    EXPECT_NE(LeftEdge(probe, f, f.BitBtn2), kRing);
    f.Close();
  });
}

}  // namespace
