#include <gtest/gtest.h>

#include "platform/raster.h"
#include "presentation/board.h"
#include "presentation/sheet_layout.h"
#include "rules/pay_lines.h"
#include "tests/presentation/presentation_checks.h"
#include "tests/support/game_fixture.h"

namespace {

using presentation_test::DrawNewBoard;
using presentation_test::LitLamps;
using presentation_test::ReadCounter;
using presentation_test::Uniform;
using testing_support::GameFixture;
using C = testing_support::TestSheetColours;

plat::Rect MarkerPlace(int line) {
  return {window::kLineMarker[line].x, window::kLineMarker[line].y, 24, 24};
}

TEST(Board, SetupBoardLaysOutTheEmptyBoard) {
  GameFixture fx;
  ASSERT_TRUE(fx.sim.error_boxes.empty());
  // A repaint already pending must not paint the snapshot (the intro) over the board.
  fx.sim.Expose(fx.form(), fx.surface().Bounds());
  fx.p().Form1->SetupBoard();
  fx.sim.RunPending();
  const plat::Bitmap& s = fx.surface();

  EXPECT_EQ(fx.state().CellX, (GameState::Cells{124, 216, 308, 124, 216, 308, 124, 216, 308}));
  EXPECT_EQ(fx.state().CellY, (GameState::Cells{98, 98, 98, 190, 190, 190, 282, 282, 282}));
  for (plat::TControl* c : std::initializer_list<plat::TControl*>{
           &fx.form().BitBtn1, &fx.form().BitBtn2, &fx.form().BitBtn3, &fx.form().Label1,
           &fx.form().Label2})
    EXPECT_TRUE(c->Visible) << c->Name;

  // Background, and the board without its cells (markers overlap its outer 4 pixels).
  for (const plat::Rect& navy : {plat::Rect{0, 0, 100, 8}, plat::Rect{0, 390, 620, 20},
                                 plat::Rect{396, 180, 68, 100}, plat::Rect{0, 74, 80, 296}})
    EXPECT_TRUE(Uniform(s, navy, plat::kNavy));
  EXPECT_TRUE(Uniform(s, {104, 78, 292, 292}, C::kBoard));

  for (int line = 1; line <= kLineCount; ++line)
    EXPECT_TRUE(Uniform(s, MarkerPlace(line), C::Marker(line, 0))) << "line " << line;

  // Plates, beside the digits: HI-SCORE on top, so the SCORE plate's first two rows
  // (y 120, 121) show the HI-SCORE plate's last two.
  for (int x : {464, 592}) {
    EXPECT_TRUE(Uniform(s, {x, 70, 8, 10}, C::kPlateTop));
    EXPECT_TRUE(Uniform(s, {x, 80, 8, 42}, C::kPlate));
    EXPECT_TRUE(Uniform(s, {x, 122, 8, 8}, C::kPlateTop));
    EXPECT_TRUE(Uniform(s, {x, 130, 8, 42}, C::kPlate));
  }
  EXPECT_EQ(ReadCounter(s, window::kScoreDigitsY), "00000");
  EXPECT_EQ(ReadCounter(s, window::kHiScoreDigitsY), "01000");
  EXPECT_TRUE(LitLamps(s).empty());
  EXPECT_TRUE(Uniform(s, {92, 8, 12, 32}, plat::kNavy));  // between lamps 0 and 1
}

TEST(Board, CountersShowFiveDigitsAndStopAtTheLargest) {
  GameFixture fx;
  fx.p().Form1->SetupBoard();
  struct Case {
    std::int32_t credits, hiscore;
    const char* score_shown;
    const char* hiscore_shown;
  };
  const Case cases[] = {
      {0, 50, "00000", "00050"},
      {1600, 99999, "01600", "99999"},
      {100000, 123456, "99999", "99999"},
      {2147483647, 99998, "99999", "99998"},
  };
  for (const Case& c : cases) {
    fx.state().Credits = c.credits;
    fx.state().HiScore = c.hiscore;
    DrawScores(fx.p().Form1->screen(), fx.p().State);
    EXPECT_EQ(ReadCounter(fx.surface(), window::kScoreDigitsY), c.score_shown) << c.credits;
    EXPECT_EQ(ReadCounter(fx.surface(), window::kHiScoreDigitsY), c.hiscore_shown) << c.hiscore;
  }
}

TEST(Board, ChaserSweepsBackAndForthWithOneLampLit) {
  GameFixture fx;
  fx.p().Form1->SetupBoard();
  fx.state().LampStep = 0;
  fx.form().Timer_lamp.SetInterval(60);
  const int expected[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3};
  for (int tick = 0; tick < static_cast<int>(std::size(expected)); ++tick) {
    fx.sim.Advance(60);
    EXPECT_EQ(LitLamps(fx.surface()), std::vector<int>{expected[tick]}) << "tick " << tick + 1;
  }
  EXPECT_EQ(fx.state().LampStep, 3);
}

TEST(Board, ChaserStepDarkensItsNeighboursAroundTheRing) {
  GameFixture fx;
  fx.p().Form1->SetupBoard();
  struct Case {
    int lamp;
    std::vector<int> lit_after;  // from an all-lit row: only the two neighbours go dark
  };
  const Case cases[] = {{0, {0, 2, 3, 4, 5}}, {6, {1, 2, 3, 4, 6}}, {3, {0, 1, 3, 5, 6}}};
  for (const Case& c : cases) {
    DrawLamps(fx.p().Form1->screen(), 1, 0);
    DrawLamps(fx.p().Form1->screen(), 2, c.lamp);
    EXPECT_EQ(LitLamps(fx.surface()), c.lit_after) << "lamp " << c.lamp;
  }
}

TEST(Board, MarkersLightAndDarkenInTheirPlaces) {
  GameFixture fx;
  fx.p().Form1->SetupBoard();
  for (int line = 1; line <= kLineCount; ++line) {
    fx.surface().TakeChanged();
    DrawLineMarker(fx.p().Form1->screen(), 1, line);
    EXPECT_EQ(fx.surface().Changed(), MarkerPlace(line));
    EXPECT_TRUE(Uniform(fx.surface(), MarkerPlace(line), C::Marker(line, 1))) << line;
    DrawLineMarker(fx.p().Form1->screen(), 0, line);
    EXPECT_TRUE(Uniform(fx.surface(), MarkerPlace(line), C::Marker(line, 0))) << line;
  }
}

TEST(Board, OutOfRangeArgumentsDrawNothing) {
  GameFixture fx;
  fx.p().Form1->SetupBoard();
  const plat::PixelVector before = fx.surface().Pixels();
  fx.surface().TakeChanged();
  DrawLineMarker(fx.p().Form1->screen(), 1, 0);
  DrawLineMarker(fx.p().Form1->screen(), 1, 9);
  DrawLineMarker(fx.p().Form1->screen(), 0, -1);
  DrawLamps(fx.p().Form1->screen(), 3, 0);
  DrawLamps(fx.p().Form1->screen(), -1, 2);
  EXPECT_TRUE(fx.surface().Changed().Empty());
  EXPECT_EQ(fx.surface().Pixels(), before);
}

// The colour the test sheet has in row y of the symbol strip (and the plate below it).
plat::Pixel StripRow(int y) {
  if (y < 64) return C::kStripTop;
  if (y < 512) return C::Symbol(y / 64);
  return C::kPlateTop;
}

TEST(Board, CellsShowTheStripThroughTheirViews) {
  GameFixture fx;
  fx.p().Form1->SetupBoard();
  // 448 is symbol 7; 8 shows the copy of 7 above the top of symbol 1; 458 is symbol 7
  // bounced 10 rows up, over the plate's top rows; 48 is symbol 1 bounced 16 rows down.
  fx.state().CellStripY = {64, 448, 8, 458, 48, 128, 320, 384, 256};
  DrawCells(fx.p().Form1->screen(), fx.p().State);
  for (int i = 0; i < 9; ++i) {
    const int x = fx.state().CellX[i];
    const int y = fx.state().CellY[i];
    const int view = fx.state().CellStripY[i];
    for (int row = 0; row < 64; ++row) {
      const int sheet_row = view + row;
      const bool symbol_top = sheet_row % 64 == 0 && sheet_row < 512;
      const plat::Pixel first = symbol_top ? plat::kWhite : StripRow(sheet_row);
      ASSERT_EQ(fx.surface().At(x, y + row), first) << "cell " << i << " row " << row;
      ASSERT_TRUE(Uniform(fx.surface(), {x + 1, y + row, 63, 1}, StripRow(sheet_row)))
          << "cell " << i << " row " << row;
    }
  }
  // The cells leave the board between them alone.
  EXPECT_TRUE(Uniform(fx.surface(), {188, 98, 28, 248}, C::kBoard));
}

// A spin's frame draws only the cells whose view moved; anything else drawn on the
// window since the last frame (a plate over a cell, say) has every cell drawn again.
TEST(Board, AFrameDrawsOnlyTheCellsThatMoved) {
  GameFixture fx;
  fx.p().Form1->SetupBoard();
  const Screen screen = fx.p().Form1->screen();
  GameState& s = fx.state();
  const auto cell = [&](int i) { return plat::Rect{s.CellX[i], s.CellY[i], 64, 64}; };
  const auto drawn = [&] {
    const plat::ChangedParts parts = fx.surface().TakeChangedParts();
    return std::vector<plat::Rect>(parts.begin(), parts.end());
  };
  CellsShown shown;
  fx.surface().TakeChanged();
  DrawMovedCells(screen, s, shown);
  EXPECT_EQ(drawn().size(), 9u);
  DrawMovedCells(screen, s, shown);
  EXPECT_TRUE(drawn().empty());
  s.CellStripY[4] -= 8;
  DrawMovedCells(screen, s, shown);
  EXPECT_EQ(drawn(), std::vector<plat::Rect>{cell(4)});

  plat::FillRect(fx.surface(), cell(0), plat::kWhite);
  fx.surface().TakeChanged();
  DrawMovedCells(screen, s, shown);
  EXPECT_EQ(drawn().size(), 9u);
  EXPECT_TRUE(Uniform(fx.surface(), {s.CellX[0] + 1, s.CellY[0] + 1, 63, 1},
                      StripRow(s.CellStripY[0] + 1)));
}

}  // namespace
