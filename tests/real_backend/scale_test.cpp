// At whatever scale the desktop or the player asks for, the window shows one picture at
// one whole scale (the nearest whole factor): the screen holds the surface enlarged by
// whole pixels, the window is the design's size times that scale, and the counters and
// the nine cells read back from the screen are the game's own. A new game shows all of
// them at rest, as a spin's end does (the frames of a spin at a scale are the X11
// frames test's, scaled_by_2), so the test plays none. The test
// runs again under each factor (see CMakeLists.txt); ZANDORIK_EXPECTED_SCALE names the
// whole scale that factor must give.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/qt/whole_scale.h"
#include "presentation/sheet_layout.h"
#include "tests/real_backend/real_program.h"
#include "tests/support/test_files.h"

namespace {

using real_test::DifferingFromTheSurface;
using real_test::RealProgram;
using real_test::WaitUntil;
using Colours = testing_support::TestSheetColours;

int ExpectedScale() {
  const char* expected = getenv("ZANDORIK_EXPECTED_SCALE");
  return expected ? std::stoi(expected) : 1;
}

// The one colour of the screen's block that shows `part` of the surface at `scale`
// (its outer 2 pixels left out: the strip marks a symbol's top row), or -1 where the
// block is not all one colour.
long BlockColour(const plat::Bitmap& shown, const plat::Rect& part, int scale) {
  const plat::Rect inner{(part.x + 2) * scale, (part.y + 2) * scale, (part.w - 4) * scale,
                         (part.h - 4) * scale};
  if (plat::Intersect(inner, shown.Bounds()) != inner) return -1;
  const plat::Pixel colour = shown.At(inner.x, inner.y);
  for (int y = inner.y; y < inner.Bottom(); ++y)
    for (int x = inner.x; x < inner.Right(); ++x)
      if (shown.At(x, y) != colour) return -1;
  return static_cast<long>(colour);
}

// A counter's five digits as the screen shows them; -1 where one is no digit.
int ReadCounter(const plat::Bitmap& shown, int digits_y, int scale) {
  int value = 0;
  for (int i = window::kCounterDigits - 1; i >= 0; --i) {
    const plat::Rect place{window::kUnitsDigitX - window::kDigitPitch * i, digits_y,
                           sheet::kDigitZero.w, sheet::kDigitZero.h};
    const long colour = BlockColour(shown, place, scale);
    int digit = -1;
    for (int d = 0; d <= 9; ++d)
      if (colour == static_cast<long>(Colours::Digit(d))) digit = d;
    if (digit < 0) return -1;
    value = value * 10 + digit;
  }
  return value;
}

// The symbol the screen shows in cell `cell`, 0 where it shows none.
int ReadCell(const plat::Bitmap& shown, int cell, int scale) {
  const plat::Rect place{window::kCellColumnX[cell % 3], window::kCellRowY[cell / 3],
                         sheet::kSymbolSize, sheet::kSymbolSize};
  const long colour = BlockColour(shown, place, scale);
  for (int s = 1; s <= 7; ++s)
    if (colour == static_cast<long>(Colours::Symbol(s))) return s;
  return 0;
}

TEST(RealWindowContents, AtTheScaleAskedForTheScreenShowsOneWholeEnlargement) {
  RealProgram rp;
  TForm1& f = rp.form();
  GameState& s = rp.p().State;
  qtui::ScreenProbe& probe = rp.probe;
  const int scale = ExpectedScale();
  const char* platform = getenv("QT_QPA_PLATFORM");
  const bool on_x11 = platform && std::string(platform) == "xcb";
  const auto expect_as_drawn = [&](const char* after) {
    SCOPED_TRACE(after);
    probe.RunEventsFor(100);
    EXPECT_EQ(probe.DevicePixelRatio(f), scale);
    // On X11 what the X server holds; on the offscreen screen, which keeps no picture
    // of its own at a scale, what the window paints.
    const plat::Bitmap shown = on_x11 ? probe.GrabScreen(f) : probe.GrabClient(f);
    EXPECT_EQ(shown.Bounds(),
              (plat::Rect{0, 0, f.Canvas.Width() * scale, f.Canvas.Height() * scale}));
    EXPECT_EQ(DifferingFromTheSurface(rp, shown), 0);
    return shown;
  };
  rp.Run(
      [&] {
        ASSERT_TRUE(WaitUntil(
            probe, [&] { return s.FirstPaintDone == 1; }, 10000));
        expect_as_drawn("the intro");
        probe.Choose(f.gamestart);
        ASSERT_TRUE(WaitUntil(probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }));
        const plat::Bitmap shown = expect_as_drawn("a new game");
        EXPECT_EQ(ReadCounter(shown, window::kScoreDigitsY, scale), s.Credits);
        EXPECT_EQ(ReadCounter(shown, window::kHiScoreDigitsY, scale), s.HiScore);
        // At rest each cell shows the symbol its strip stands at.
        for (int cell = 0; cell < 9; ++cell) {
          EXPECT_EQ(ReadCell(shown, cell, scale), s.CellStripY[cell] / sheet::kSymbolSize)
              << "cell " << cell;
        }
        f.Close();
      },
      40000);
}

// The factors as the application hands them to Qt: each rounded to the nearest whole
// one, halves up as Qt rounds the desktop's own, never below 1; what is no number is
// left for Qt to judge.
TEST(WholeScale, FactorsAreRoundedToTheNearestWholeOne) {
  const struct {
    const char* asked;
    const char* given;
  } factors[] = {{"1", "1"},     {"1.25", "1"}, {"1.5", "2"}, {"1.75", "2"},    {"2", "2"},
                 {"2.5", "3"},   {"3", "3"},    {"0.5", "1"}, {"0.25", "1"},    {" 2.0 ", "2"},
                 {"abc", "abc"}, {"", ""},      {"-2", "-2"}, {"1.5x", "1.5x"}, {"inf", "inf"}};
  for (const auto& c : factors) EXPECT_EQ(qtui::RoundedScaleFactor(c.asked), c.given) << c.asked;
  EXPECT_EQ(qtui::RoundedScreenScaleFactors("1.25;1.5;2.5"), "1;2;3");
  EXPECT_EQ(qtui::RoundedScreenScaleFactors("DP-1=1.75;HDMI-1=1.25"), "DP-1=2;HDMI-1=1");
  EXPECT_EQ(qtui::RoundedScreenScaleFactors("1.5;"), "2;");
}

// While the application object is made the environment asks for whole factors; the
// player's own values are back afterwards, for whatever the game starts.
TEST(WholeScale, ThePlayersOwnFactorsComeBack) {
  const qtui::WholeScaleEnvironment as_the_test_started;  // puts them back at the end
  setenv("QT_SCALE_FACTOR", "1.25", 1);
  unsetenv("QT_SCREEN_SCALE_FACTORS");
  setenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough", 1);
  {
    const qtui::WholeScaleEnvironment whole;
    EXPECT_STREQ(getenv("QT_SCALE_FACTOR"), "1");
    EXPECT_EQ(getenv("QT_SCREEN_SCALE_FACTORS"), nullptr);
    EXPECT_STREQ(getenv("QT_SCALE_FACTOR_ROUNDING_POLICY"), "Round");
  }
  EXPECT_STREQ(getenv("QT_SCALE_FACTOR"), "1.25");
  EXPECT_EQ(getenv("QT_SCREEN_SCALE_FACTORS"), nullptr);
  EXPECT_STREQ(getenv("QT_SCALE_FACTOR_ROUNDING_POLICY"), "PassThrough");
}

}  // namespace
