// The rules of delivery on the real event loop, on a small window of its own: a wait
// inside a handler lets no timer tick and no input through, and the input that came
// meanwhile is delivered as soon as the handler has ended; on a scaled screen the
// surface is enlarged by whole pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/screen_probe.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/timer.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::WaitUntil;

// A window with a menu, a button and a timer.
struct TestWindow {
  explicit TestWindow(plat::Backend& backend)
      : app(backend),
        form(backend, nullptr, "TestWindow"),
        menu(&form),
        file(&form, "file", "ファイル(&F)", nullptr),
        quit(&form, "quit", "終了(&X)", &file),
        button(&form, "button", {20, 20, 80, 30}),
        timer(&form, "timer", app.Events()) {
    app.MainForm = &form;
    form.Caption = "Test";
    form.Menu = &menu;
    menu.Items = {&file};
    form.SetClientSize(200, 100);
    button.Caption = "Press";
  }
  plat::TApplication app;
  plat::TForm form;
  plat::TMainMenu menu;
  plat::TMenuItem file;
  plat::TMenuItem quit;
  plat::TBitBtn button;
  plat::TTimer timer;
};

struct Backend {
  Backend() : backend(real_test::TestArgc(), real_test::TestArgv(), sound), probe(backend) {}
  sdl::SdlSound sound;
  qtui::QtBackend backend;
  qtui::ScreenProbe probe;
};

TEST(RealEvents, AWaitHoldsTicksAndInputAndDeliversTheInputAfterIt) {
  Backend b;
  TestWindow w(b.backend);
  qtui::ScreenProbe& probe = b.probe;
  bool waiting = false;
  std::int64_t wait_ended = 0;
  std::int64_t clicked_at = -1;
  int ticks = 0, ticks_in_wait = 0, ticks_right_after = 0;
  std::int64_t first_tick_after = -1;
  bool menu_open_in_wait = false;
  w.timer.OnTimer = [&] {
    ++ticks;
    if (waiting) ++ticks_in_wait;
    if (wait_ended > 0 && first_tick_after < 0) first_tick_after = b.backend.NowMs();
    if (wait_ended > 0 && b.backend.NowMs() - wait_ended <= 50) ++ticks_right_after;
  };
  w.button.OnClick = [&] { clicked_at = b.backend.NowMs(); };
  probe.After(0, [&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return probe.Shown(w.form); }));
    w.timer.SetInterval(10);
    ASSERT_TRUE(WaitUntil(probe, [&] { return ticks >= 3; }));
    // Input arrives while the handler waits: a click on the button, then the menu's
    // access key.
    probe.After(50, [&] { probe.Click(w.button); });
    probe.After(80, [&] { probe.PressAlt(w.form, 'F'); });
    w.app.Events().Run([&] {
      waiting = true;
      const std::int64_t end = b.backend.NowMs() + 300;
      while (b.backend.NowMs() < end)
        b.backend.IdleStep(static_cast<std::uint32_t>(end - b.backend.NowMs()));
      menu_open_in_wait = probe.MenuOpen(w.file);
      waiting = false;
      wait_ended = b.backend.NowMs();
    });
    EXPECT_TRUE(WaitUntil(
        probe, [&] { return clicked_at >= 0 && probe.MenuOpen(w.file); }, 1000));
    probe.RunEventsFor(50);
    w.form.Close();
  });
  w.app.Run();

  EXPECT_EQ(ticks_in_wait, 0);
  // The thirty ticks that fell due during the wait came as one, soon after it (the held
  // input goes first); then the timer went on along its grid of 10 ms.
  ASSERT_GE(first_tick_after, wait_ended);
  EXPECT_LT(first_tick_after - wait_ended, 50);
  EXPECT_GE(ticks_right_after, 1);
  EXPECT_LE(ticks_right_after, 6);
  ASSERT_GE(clicked_at, 0) << "the held click never came";
  EXPECT_GE(clicked_at, wait_ended);
  EXPECT_LT(clicked_at - wait_ended, 50);
  EXPECT_FALSE(menu_open_in_wait);
}

// Input for the game window is held only while the game is busy: a click on a disabled
// button does nothing, on an enabled one it runs the handler at once.
TEST(RealEvents, ClicksFollowTheButtonsState) {
  Backend b;
  TestWindow w(b.backend);
  qtui::ScreenProbe& probe = b.probe;
  int clicks = 0;
  w.button.OnClick = [&] { ++clicks; };
  probe.After(0, [&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return probe.Shown(w.form); }));
    w.app.Events().Run([&] { w.button.Enabled = false; });
    EXPECT_FALSE(probe.Enabled(w.button));
    probe.Click(w.button);
    probe.RunEventsFor(20);
    EXPECT_EQ(clicks, 0);
    w.app.Events().Run([&] { w.button.Enabled = true; });
    probe.Click(w.button);
    EXPECT_EQ(clicks, 1);
    w.app.Events().Run([&] { w.button.Visible = false; });
    EXPECT_FALSE(probe.Shown(w.button));
    w.form.Close();
  });
  w.app.Run();
}

// On a screen scaled by 2, each pixel of the surface is a 2 x 2 block of its own colour.
TEST(RealEvents, OnAScaledScreenThePixelsStaySharp) {
  setenv("QT_SCALE_FACTOR", "2", 1);
  Backend b;
  unsetenv("QT_SCALE_FACTOR");
  TestWindow w(b.backend);
  qtui::ScreenProbe& probe = b.probe;
  probe.After(0, [&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return probe.Shown(w.form); }));
    w.app.Events().Run([&] {
      w.button.Visible = false;
      for (int y = 0; y < w.form.Canvas.Height(); ++y) {
        for (int x = 0; x < w.form.Canvas.Width(); ++x) {
          w.form.Canvas.At(x, y) = ((x + y) % 2) ? 0xFF0000 : 0x00FF00 + static_cast<unsigned>(x);
        }
      }
      w.form.Canvas.MarkChanged(w.form.Canvas.Bounds());
    });
    const plat::Bitmap shown = probe.GrabClient(w.form);
    ASSERT_EQ(shown.Width(), 2 * w.form.Canvas.Width());
    ASSERT_EQ(shown.Height(), 2 * w.form.Canvas.Height());
    int wrong = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x)
        wrong += shown.At(x, y) != w.form.Canvas.At(x / 2, y / 2);
    }
    EXPECT_EQ(wrong, 0);
    w.form.Close();
  });
  w.app.Run();
}

}  // namespace
