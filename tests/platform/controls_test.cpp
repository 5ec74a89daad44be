/*
 * Drives a form, its buttons and its menu items through the simulated backend and checks sizes,
 * painting and input. Painting and clicks held during a handler wait in a queue until RunPending
 * delivers them, while Repaint and PaintClientArea paint at once. Drawing in a paint handler is
 * clipped to the part being painted, and the pixels are read back from the form's canvas.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/paint.h"
#include "platform/raster.h"
#include "platform/sim/sim_backend.h"

namespace {

class FormTest : public ::testing::Test {
 protected:
  FormTest() : sim("/nonexistent"), app(sim), form(sim, nullptr, "Form1"), menu(&form) {
    form.Menu = &menu;
    app.MainForm = &form;
  }
  // Declared first because members are built in this order and the application and form are both
  // constructed with it.
  sim::SimBackend sim;
  plat::TApplication app;
  plat::TForm form;
  plat::TMainMenu menu;
};

TEST_F(FormTest, OuterSizeIncludesTheMenuBar) {
  sim.SetMenuBarHeight(20);
  form.SetClientSize(593, 371);
  EXPECT_EQ(form.Width(), 593);
  // The bar adds to the height alone: 371 + 20 = 391, and the other way round 430 - 20 = 410.
  EXPECT_EQ(form.Height(), 391);
  form.SetOuterSize(620, 430);
  EXPECT_EQ(form.ClientWidth(), 620);
  EXPECT_EQ(form.ClientHeight(), 410);
}

TEST_F(FormTest, GrowingKeepsThePixelsAndAsksToPaintWhatIsNew) {
  form.SetOuterSize(620, 430);
  form.Visible = true;
  // Without this the first paint, of the whole window, would still be pending when OnPaint is set
  // below and would be logged as well.
  sim.RunPending();  // the first paint of the new window
  plat::FillRect(form.Canvas, form.Canvas.Bounds(), 0x123456);
  std::vector<plat::Rect> painted;
  form.OnPaint = [&] { painted.push_back(form.Canvas.DrawableArea()); };
  form.SetOuterSize(620, 440);
  sim.RunPending();
  ASSERT_EQ(painted.size(), 1u);
  // The menu bar takes 20 here, so the client height grows from 410 to 420 and only the 10 new
  // rows are painted.
  EXPECT_EQ(painted[0], (plat::Rect{0, 410, 620, 10}));
  EXPECT_EQ(form.Canvas.At(10, 10), 0x123456u);
  EXPECT_EQ(form.Canvas.At(10, 415), plat::kNavy);  // filled with the window colour
}

TEST_F(FormTest, PaintFillsThePartAndKeepsTheHandlersDrawingInside) {
  form.SetOuterSize(100, 120);
  plat::FillRect(form.Canvas, form.Canvas.Bounds(), 0x111111);
  // The handler fills the whole canvas on purpose; the clip alone keeps the fill within 10 to 29
  // in both directions, so the pixels at 9 and 30 keep their old colour.
  form.OnPaint = [&] { plat::FillRect(form.Canvas, form.Canvas.Bounds(), 0x222222); };
  plat::PaintClientArea(app.Events(), form, plat::Rect{10, 10, 20, 20});
  EXPECT_EQ(form.Canvas.At(9, 9), 0x111111u);
  EXPECT_EQ(form.Canvas.At(10, 10), 0x222222u);
  EXPECT_EQ(form.Canvas.At(30, 30), 0x111111u);
  // Repaint runs the paint handler at once, over the whole client area.
  form.Repaint();
  EXPECT_EQ(form.Canvas.At(99, 99), 0x222222u);
}

TEST_F(FormTest, ClicksReachOnlyVisibleEnabledControls) {
  plat::TBitBtn button(&form, "BitBtn1", {0, 0, 10, 10});
  plat::TMenuItem top(&form, "game", "ゲーム(&G)", nullptr);
  plat::TMenuItem item(&form, "gamestart", "ゲーム開始(&N)", &top);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  item.OnClick = [&] { ++clicks; };
  button.Visible = false;
  EXPECT_FALSE(sim.Click(button));
  button.Visible = true;
  button.Enabled = false;
  EXPECT_FALSE(sim.Click(button));
  button.Enabled = true;
  EXPECT_TRUE(sim.Click(button));
  // The item itself stays enabled; a disabled parent is enough to make it unreachable.
  top.Enabled = false;
  EXPECT_FALSE(sim.Choose(item));
  top.Enabled = true;
  EXPECT_TRUE(sim.Choose(item));
  EXPECT_EQ(clicks, 2);
}

// Input made during a wait is held until the handler has ended and delivered by the
// next pass of the loop, and it counts only where its control was usable both when it
// was made and when it is delivered.
TEST_F(FormTest, InputDuringAWaitIsHeldAndJudgedWhenMade) {
  plat::TBitBtn greyed(&form, "BitBtn1", {0, 0, 10, 10});
  plat::TBitBtn usable(&form, "BitBtn2", {0, 20, 10, 10});
  plat::TBitBtn greyed_later(&form, "BitBtn3", {0, 40, 10, 10});
  plat::TMenuItem top(&form, "game", "ゲーム(&G)", nullptr);
  plat::TMenuItem item(&form, "gamestart", "ゲーム開始(&N)", &top);
  std::vector<std::string> ran;
  for (plat::TBitBtn* b : {&greyed, &usable, &greyed_later}) {
    // The pointer b is captured by value because the loop variable is gone by the time a click
    // runs the handler.
    b->OnClick = [&ran, b] { ran.push_back(b->Name); };
  }
  item.OnClick = [&] { ran.push_back(item.Name); };
  std::vector<bool> taken;
  sim.OnIdleStep = [&] {
    // The hook runs on the idle steps of the wait, and the clock moves by 10, so this lets the
    // input through at one moment, 100 ms into the 300 ms wait.
    if (sim.Now() != 100) return;
    taken = {sim.Click(greyed), sim.Click(usable), sim.Click(greyed_later), sim.Choose(item)};
  };
  app.Events().Run([&] {
    greyed.Enabled = false;
    item.Enabled = false;
    for (int i = 0; i < 30; ++i) sim.IdleStep(10);
    // Usable again by the time the input is delivered; BitBtn3 no longer.
    greyed.Enabled = true;
    item.Enabled = true;
    greyed_later.Enabled = false;
  });
  sim.OnIdleStep = nullptr;
  EXPECT_EQ(taken, (std::vector<bool>{false, true, true, false}));
  EXPECT_TRUE(ran.empty());
  sim.RunPending();
  // BitBtn1 and the menu item were disabled when the input was made, and enabling them later does
  // not revive it. BitBtn3 was accepted at 100 ms but is disabled at delivery, so its click is
  // dropped.
  EXPECT_EQ(ran, (std::vector<std::string>{"BitBtn2"}));
}

TEST(MenuItem, InsertMovesAnItemUnderItsNewParent) {
  plat::TComponent owner;
  plat::TMenuItem game(&owner, "game", "ゲーム(&G)", nullptr);
  plat::TMenuItem a(&owner, "a", "A", &game);
  plat::TMenuItem other(&owner, "other", "O", nullptr);
  plat::TMenuItem b(&owner, "b", "B", &other);
  // Inserting also takes the item out of its old parent's list, so it never stands in two menus;
  // index 0 puts it ahead of a.
  game.Insert(0, &b);
  EXPECT_EQ(game.Items(), (std::vector<plat::TMenuItem*>{&b, &a}));
  EXPECT_TRUE(other.Items().empty());
  EXPECT_EQ(b.Parent(), &game);
}

}  // namespace
