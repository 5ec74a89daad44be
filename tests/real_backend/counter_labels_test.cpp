// The captions SCORE and HI-SCORE as the real window shows them, in the font it really
// draws them in: lined up with each other, clear of the board and of the counter plates,
// each level with its digits.
#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/sheet_layout.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::RealProgram;
using real_test::WaitUntil;

// The box of the label's letters: the pixels of its widget that differ from what the game
// drew beneath it.
plat::Rect Ink(qtui::ScreenProbe& probe, const plat::TForm& form, const plat::TLabel& label) {
  const plat::Bitmap shown = probe.GrabClient(form);
  const plat::Rect widget = probe.Geometry(label);
  int left = shown.Width(), top = shown.Height(), right = -1, bottom = -1;
  for (int y = widget.y; y < widget.Bottom(); ++y)
    for (int x = widget.x; x < widget.Right(); ++x)
      if (shown.At(x, y) != form.Canvas.At(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
  return {left, top, right - left, bottom - top};
}

TEST(RealWindow, CounterCaptionsLineUpClearOfBoardAndPlates) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    probe.Choose(f.gamestart);
    ASSERT_TRUE(probe.Shown(f.Label1) && probe.Shown(f.Label2));
    const plat::Rect score = Ink(probe, f, f.Label1);
    const plat::Rect hiscore = Ink(probe, f, f.Label2);
    ASSERT_GT(score.w, 0);
    ASSERT_GT(hiscore.w, 0);

    EXPECT_EQ(score.Right(), hiscore.Right());
    constexpr int kNavyBetween = 2;  // at least, on either side
    EXPECT_GE(window::kScorePlate.x - score.Right(), kNavyBetween);
    EXPECT_GE(window::kHiScorePlate.x - hiscore.Right(), kNavyBetween);
    EXPECT_GE(hiscore.x - (window::kBoard.x + sheet::kBoard.w), kNavyBetween);
    // Centred on the digits' height, to the pixel.
    const int digits = sheet::kDigitZero.h;
    EXPECT_NEAR(score.y + score.h / 2.0, window::kScoreDigitsY + digits / 2.0, 1.0);
    EXPECT_NEAR(hiscore.y + hiscore.h / 2.0, window::kHiScoreDigitsY + digits / 2.0, 1.0);
    f.Close();
  });
}

}  // namespace
