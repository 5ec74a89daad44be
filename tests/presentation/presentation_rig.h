#pragma once
// What the presentation tests share: a headless program whose every busy-wait step can
// be watched (so a test sees each frame of the intro or of a spin as it is drawn), and
// pixel checks against the test sheet's colours.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/sim/sim_backend.h"
#include "tests/support/test_files.h"

namespace presentation_test {

// A program on the watched backend with the game's test data. Creating it runs
// FormCreate; Show() shows the window, whose first paint plays the intro.
class Rig {
 public:
  explicit Rig(int menu_bar_height = 20);
  void Show() { program->Run(); }

  testing_support::TempDir dir;
  // The frame waits of the intro and of a spin each take one idle step of 20 ms, at
  // which sim.OnIdleStep looks at the game.
  sim::SimBackend sim;
  std::unique_ptr<Program> program;

  Program& p() { return *program; }
  TForm1& form() { return *program->Form1; }
  GameState& state() { return program->State; }
  plat::Bitmap& surface() { return program->Form1->Canvas; }
};

// The board as New game leaves it drawn: SetupBoard, then the cells.
void DrawNewBoard(Program& p);

plat::Bitmap Crop(const plat::Bitmap& from, const plat::Rect& r);
testing::AssertionResult Uniform(const plat::Bitmap& b, const plat::Rect& r, plat::Pixel colour);
testing::AssertionResult SameArea(const plat::Bitmap& a, const plat::Bitmap& b,
                                  const plat::Rect& r);
// The five digits a counter shows at row y of the window, read by the test sheet's
// digit colours ('?' where no digit is).
std::string ReadCounter(const plat::Bitmap& surface, int y);
// The lamps (0..6) drawn lit; the unlit ones must show the unlit picture.
std::vector<int> LitLamps(const plat::Bitmap& surface);

}  // namespace presentation_test
