#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/raster.h"
#include "presentation/board.h"
#include "presentation/reels.h"
#include "tests/presentation/presentation_checks.h"

namespace {

using testing_support::GameFixture;

using presentation_test::DrawNewBoard;
using presentation_test::SameArea;
using Cells = std::array<int, 9>;

constexpr Cells kStopFrame = {60, 160, 80, 240, 320, 280, 100, 200, 120};

// A spin from the board showing `from` to the outcome `to`. The outcome is set after
// StartSpin, in place of the one it drew.
void ArmSpin(Program& p, const Cells& from, const Cells& to) {
  GameState& s = p.State;
  for (int i = 0; i < 9; ++i) s.CellStripY[i] = 64 * from[i];
  s.BetLines = 1;
  p.Form1->StartSpin();
  for (int i = 0; i < 9; ++i) s.CellSymbol[i] = to[i];
  s.SpinFrame = 0;
}

Cells All(int symbol) {
  Cells c;
  c.fill(symbol);
  return c;
}

struct Stops {
  Cells frame{};   // the frame in which each cell stopped
  int frames = 0;  // the frames the spin lasted
};

// The frames of a spin without drawing or waiting, for the arithmetic of the stops.
Stops RunFrames(Program& p) {
  GameState& s = p.State;
  Stops stops;
  while (p.Form1->SpinContinues()) {
    AdvanceStrips(p.State);
    const GameState::Cells spinning = s.CellSpinning;
    UpdateCellMotion(p.State);
    for (int i = 0; i < 9; ++i)
      if (spinning[i] && !s.CellSpinning[i]) stops.frame[i] = s.SpinFrame;
  }
  stops.frames = s.SpinFrame;
  return stops;
}

// Where a cell that showed `a` shows `b`: in the frames k = 8 ((a - b) mod 7) (mod 56).
int FirstShowingAfter(int stop_frame, int a, int b) {
  const int residue = 8 * (((a - b) % 7 + 7) % 7);
  int k = stop_frame + 1;
  while ((k - residue) % 56 != 0) ++k;
  return k;
}

TEST(Reels, StartSpinNeedsABetAndArmsEveryCell) {
  GameFixture rig({.show = false});
  rig.Show();
  GameState& s = rig.state();
  s.LineWon.fill(1);
  s.BetLines = 0;
  const GameState before = s;
  rig.p().Form1->StartSpin();
  EXPECT_EQ(s.CellSpinning, before.CellSpinning);
  EXPECT_EQ(s.LineWon, before.LineWon);

  s.BetLines = 3;
  rig.p().Form1->StartSpin();
  EXPECT_EQ(s.CellSpeed, (GameState::Cells{8, 8, 8, 8, 8, 8, 8, 8, 8}));
  EXPECT_EQ(s.CellSpinning, (GameState::Cells{1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s.CellBounce, (GameState::Cells{15, 15, 15, 15, 15, 15, 15, 15, 15}));
  EXPECT_EQ(s.LineWon, (std::array<std::int32_t, 9>{}));
  EXPECT_EQ(s.CellStripY, before.CellStripY);
}

TEST(Reels, CellsStopOnTheirSymbolInTheDocumentedFrames) {
  GameFixture rig({.show = false});
  rig.Show();
  struct Case {
    int cell, from, to, frame;
  };
  const Case cases[] = {
      {0, 3, 3, 112},  // the same symbol: the first multiple of 56 after the stop frame
      {4, 5, 5, 336}, {0, 7, 1, 104},  // 7 to 1 can stop in 48, 104, 160, ...
      {0, 2, 1, 64},                   // one step on in the rolling order: the earliest stop
      {0, 1, 7, 64},  {2, 4, 1, 136},  // shows 1 in its stop frame 80 itself, so rolls on
      {4, 6, 1, 376},                  // the same for the centre: the latest any cell stops
  };
  for (const Case& c : cases) {
    Cells from = All(c.from);
    Cells to = All(c.to);
    ArmSpin(rig.p(), from, to);
    EXPECT_EQ(RunFrames(rig.p()).frame[c.cell], c.frame)
        << "cell " << c.cell << ", " << c.from << " to " << c.to;
  }
}

TEST(Reels, CellShowingItsSymbolInItsStopFrameRollsOn) {
  GameFixture rig({.show = false});
  rig.Show();
  GameState& s = rig.state();
  ArmSpin(rig.p(), All(4), All(1));
  while (s.SpinFrame < 80) {
    AdvanceStrips(rig.p().State);
    UpdateCellMotion(rig.p().State);
  }
  EXPECT_EQ(s.CellStripY[2], 64);  // symbol 1 in frame 80, cell 2's stop frame
  EXPECT_EQ(s.CellSpinning[2], 1);
}

TEST(Reels, EveryOutcomeStopsInTheFirstShowingAfterTheStopFrame) {
  GameFixture rig({.show = false});
  rig.Show();
  for (int a = 1; a <= 7; ++a) {
    for (int b = 1; b <= 7; ++b) {
      ArmSpin(rig.p(), All(a), All(b));
      const Stops stops = RunFrames(rig.p());
      int last = 0;
      for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(stops.frame[i], FirstShowingAfter(kStopFrame[i], a, b))
            << "cell " << i << ", " << a << " to " << b;
        last = std::max(last, stops.frame[i]);
      }
      EXPECT_EQ(stops.frames, last + 14);
      EXPECT_GE(stops.frames, 342);
      EXPECT_LE(stops.frames, 390);
    }
  }
}

TEST(Reels, CornersStopFirstAndCellsFarApartKeepTheirOrder) {
  GameFixture rig({.show = false});
  rig.Show();
  const int order[] = {0, 2, 6, 8, 1, 7, 3, 5, 4};
  for (int shift = 0; shift < 7; ++shift) {
    // A different step from old to new symbol in every cell.
    Cells from, to;
    for (int i = 0; i < 9; ++i) {
      from[i] = 1 + (i * 3) % 7;
      to[i] = 1 + (from[i] - 1 + i + shift) % 7;
    }
    ArmSpin(rig.p(), from, to);
    const Stops stops = RunFrames(rig.p());
    // Cells 56 or more frames apart in the order always stop in it: the corners
    // before the centre, the top row's corners before the middle row, and so on.
    for (int i : order) {
      for (int j : order) {
        if (kStopFrame[j] - kStopFrame[i] >= 56) {
          EXPECT_LT(stops.frame[i], stops.frame[j]) << "cells " << i << " and " << j;
        }
      }
    }
  }
  // With the same step everywhere the cells stop exactly in the order of their frames.
  ArmSpin(rig.p(), All(5), All(2));
  const Stops same = RunFrames(rig.p());
  for (int k = 1; k < 9; ++k) EXPECT_LE(same.frame[order[k - 1]], same.frame[order[k]]);
}

// One frame of the spin as the watcher saw it: the state after that frame.
struct Seen {
  GameState::Cells strip, bounce, spinning, speed;
  std::int64_t at = 0;
};

// Runs SpinLoop on the rig, recording the state before each frame's wait (that is,
// after the previous frame) and checking that the window shows every cell's view.
std::vector<Seen> WatchSpin(GameFixture& rig, int* cells_not_matching) {
  std::vector<Seen> seen;
  const plat::Bitmap sheet = testing_support::MakeTestSheet();
  plat::Bitmap cell(64, 64);
  auto look = [&] {
    const GameState& s = rig.state();
    seen.push_back({s.CellStripY, s.CellBounce, s.CellSpinning, s.CellSpeed, rig.sim.Now()});
    if (seen.size() == 1) return;  // nothing drawn yet
    for (int i = 0; i < 9; ++i) {
      plat::BitBlt(cell, 0, 0, 64, 64, sheet, 0, s.CellStripY[i], plat::RasterOp::SRCCOPY);
      const plat::Bitmap shown =
          presentation_test::Crop(rig.surface(), {s.CellX[i], s.CellY[i], 64, 64});
      if (shown.Pixels() != cell.Pixels()) ++*cells_not_matching;
    }
  };
  rig.sim.OnIdleStep = look;
  rig.p().Form1->SpinLoop();
  rig.sim.OnIdleStep = nullptr;
  look();
  return seen;
}

TEST(Reels, EachCellRollsThenBouncesToRestFrameByFrame) {
  GameFixture rig({.show = false});
  rig.Show();
  DrawNewBoard(rig.p());
  const Cells from = {1, 2, 3, 4, 5, 6, 7, 1, 2};
  const Cells to = {7, 7, 1, 3, 7, 5, 6, 2, 2};
  ArmSpin(rig.p(), from, to);
  int mismatches = 0;
  const std::vector<Seen> seen = WatchSpin(rig, &mismatches);
  EXPECT_EQ(mismatches, 0) << "cells on the window that do not show their strip's view";
  const int frames = rig.state().SpinFrame;
  ASSERT_EQ(static_cast<int>(seen.size()), frames + 1);

  // Relative to its symbol, a cell that stops in frame F shows these in F .. F+14.
  const int offset[15] = {0, -8, -16, -8, 0, 6, 10, 6, 0, -6, 0, 4, 0, -2, 0};
  for (int i = 0; i < 9; ++i) {
    const int rest = 64 * to[i];
    const int stop = FirstShowingAfter(kStopFrame[i], from[i], to[i]);
    for (int k = 1; k <= frames; ++k) {
      const Seen& f = seen[k];
      if (k < stop) {
        int expected = seen[k - 1].strip[i] - 8;
        if (expected <= 0) expected = 448;
        ASSERT_EQ(f.strip[i], expected) << "cell " << i << " frame " << k;
        ASSERT_EQ(f.spinning[i], 1);
        ASSERT_EQ(f.bounce[i], 15);
      } else if (k <= stop + 14) {
        ASSERT_EQ(f.strip[i] - rest, offset[k - stop]) << "cell " << i << " frame " << k;
        ASSERT_EQ(f.bounce[i], 14 - (k - stop)) << "cell " << i << " frame " << k;
        ASSERT_EQ(f.spinning[i], 0);
      } else {
        ASSERT_EQ(f.strip[i], rest) << "cell " << i << " frame " << k;
        ASSERT_EQ(f.speed[i], 0);
      }
    }
  }
  // A frame every 20 ms, each begun when the previous frame's wait had lasted 20 ms.
  for (int k = 1; k <= frames; ++k) EXPECT_EQ(seen[k].at - seen[k - 1].at, 20) << k;
}

TEST(Reels, SpinLastsFrom342To390FramesOf20Ms) {
  struct Case {
    int from, to, frames;
  };
  // The centre stops in 328 at the earliest (7 to 1) and 376 at the latest (6 to 1).
  const Case cases[] = {{7, 1, 342}, {6, 1, 390}};
  for (const Case& c : cases) {
    GameFixture rig({.show = false});
    rig.Show();
    DrawNewBoard(rig.p());
    ArmSpin(rig.p(), All(c.from), All(c.to));
    const std::int64_t start = rig.sim.Now();
    const int steps = rig.sim.idle_steps;
    rig.p().Form1->SpinLoop();
    EXPECT_EQ(rig.state().SpinFrame, c.frames);
    EXPECT_EQ(rig.sim.Now() - start, 20 * c.frames);
    EXPECT_EQ(rig.sim.idle_steps - steps, c.frames);
  }
}

TEST(Reels, EveryStopSoundsInItsFrameTwiceWhenTwoCellsStopTogether) {
  GameFixture rig({.show = false});
  rig.Show();
  DrawNewBoard(rig.p());
  // Cells 0 and 2 stop together in frame 104; cell 6 (same symbol) in 112.
  Cells from = All(4);
  Cells to = All(4);
  from[0] = from[2] = 7;
  to[0] = to[2] = 1;
  ArmSpin(rig.p(), from, to);
  const std::size_t first_sound = rig.sim.sounds.size();
  const std::int64_t start = rig.sim.Now();
  rig.p().Form1->SpinLoop();

  std::map<std::int64_t, int> stops_at_frame;
  for (std::size_t k = first_sound; k < rig.sim.sounds.size(); ++k) {
    const sim::SoundPlay& play = rig.sim.sounds[k];
    ASSERT_EQ(play.name, "stop.wav");
    EXPECT_TRUE(play.async);
    ++stops_at_frame[(play.at - start) / 20];
  }
  std::map<std::int64_t, int> expected;
  for (int i = 0; i < 9; ++i) ++expected[FirstShowingAfter(kStopFrame[i], from[i], to[i])];
  EXPECT_EQ(stops_at_frame, expected);
  EXPECT_EQ(stops_at_frame[104], 2);
  EXPECT_EQ(stops_at_frame[112], 1);
}

TEST(Reels, StripsRestOnTheOutcomeAfterEverySpinAndTheNoticeTimerRuns) {
  GameFixture rig({.show = false});
  rig.Show();
  DrawNewBoard(rig.p());
  const plat::Bitmap sheet = testing_support::MakeTestSheet();
  const Cells outcomes[] = {{7, 7, 7, 7, 7, 7, 7, 7, 7},
                            {1, 2, 3, 4, 5, 6, 7, 1, 2},
                            {3, 3, 3, 5, 5, 5, 1, 1, 1},
                            {6, 1, 6, 2, 7, 2, 4, 4, 4}};
  GameState& s = rig.state();
  for (const Cells& to : outcomes) {
    // Each spin starts where the last one came to rest.
    Cells from;
    for (int i = 0; i < 9; ++i) from[i] = s.CellStripY[i] / 64;
    ArmSpin(rig.p(), from, to);
    rig.form().Timer_mess.SetInterval(0);
    rig.p().Form1->SpinLoop();
    EXPECT_EQ(rig.form().Timer_mess.Interval(), 600u);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(s.CellStripY[i], 64 * s.CellSymbol[i]) << "cell " << i;
      EXPECT_EQ(s.CellSpinning[i], 0);
      EXPECT_EQ(s.CellBounce[i], 0);
      EXPECT_EQ(s.CellSpeed[i], 0);
      plat::Bitmap symbol(64, 64);
      plat::BitBlt(symbol, 0, 0, 64, 64, sheet, 0, 64 * to[i], plat::RasterOp::SRCCOPY);
      EXPECT_EQ(presentation_test::Crop(rig.surface(), {s.CellX[i], s.CellY[i], 64, 64}).Pixels(),
                symbol.Pixels())
          << "cell " << i;
    }
  }
}

TEST(Reels, SpinContinuesOnlyWhileACellMoves) {
  GameFixture rig({.show = false});
  rig.Show();
  GameState& s = rig.state();
  s.CellSpinning.fill(0);
  s.CellBounce.fill(0);
  EXPECT_FALSE(rig.p().Form1->SpinContinues());
  EXPECT_EQ(rig.form().Timer_mess.Interval(), 0u);
  rig.p().Form1->SpinLoop();  // at rest: returns at once, with no frame
  EXPECT_EQ(s.SpinFrame, 0);
  s.CellBounce[8] = 1;
  EXPECT_TRUE(rig.p().Form1->SpinContinues());
  EXPECT_EQ(rig.form().Timer_mess.Interval(), 600u);
}

TEST(Reels, FrameWaitLasts20MsAcrossTheCounterWrap) {
  GameFixture rig({.show = false});
  rig.Show();
  rig.sim.SetTickCount(0xFFFFFFFFu - 9);
  const std::int64_t start = rig.sim.Now();
  rig.p().Form1->WaitFrame();
  EXPECT_EQ(rig.sim.Now() - start, 20);
}

}  // namespace
