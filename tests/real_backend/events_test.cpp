// The rules of delivery on the real event loop, on a small window of its own: a wait
// inside a handler lets no timer tick and no input through (the menu alone answers),
// and the input that came meanwhile is delivered as soon as the handler has ended; on a
// scaled screen the surface is enlarged by whole pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/qt_backend.h"
#include "platform/raster.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/timer.h"
#include "tests/real_backend/real_program.h"
#include "tests/support/qt/screen_probe.h"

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
    // Input arrives while the handler waits: the menu's access key, which opens the
    // menu at once, Escape, which closes it, and a click on the button, which waits.
    probe.After(50, [&] { probe.PressAlt(w.form, 'F'); });
    probe.After(100, [&] {
      menu_open_in_wait = probe.MenuOpen(w.file);
      probe.PressEscape(w.form);
    });
    probe.After(150, [&] { probe.Click(w.button); });
    w.app.Events().Run([&] {
      waiting = true;
      const std::int64_t end = b.backend.NowMs() + 300;
      while (b.backend.NowMs() < end)
        b.backend.IdleStep(static_cast<std::uint32_t>(end - b.backend.NowMs()));
      waiting = false;
      wait_ended = b.backend.NowMs();
    });
    EXPECT_TRUE(WaitUntil(
        probe, [&] { return clicked_at >= 0; }, 1000));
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
  EXPECT_TRUE(menu_open_in_wait);
}

// Input for the game window is held only while the game is busy: a click on a disabled
// button does nothing, on an enabled one it runs the handler at once.
// An idle step ends on the tick of the millisecond counter it was asked to wait for,
// never before it, and the event loop answers meanwhile; a step inside it (as a modal
// loop's wait would run one) does not leave the outer one asleep past its own tick.
TEST(RealEvents, AnIdleStepEndsOnItsTickAndAnswersMeanwhile) {
  Backend b;
  plat::Backend& backend = b.backend;
  int early = 0;
  for (int i = 0; i < 30; ++i) {
    const std::int64_t end = backend.NowMs() + 1 + i % 5;
    backend.IdleStep(static_cast<std::uint32_t>(end - backend.NowMs()));
    early += backend.NowMs() < end;
  }
  EXPECT_EQ(early, 0);

  bool answered = false;
  bool inner_done = false;
  b.probe.After(5, [&] { answered = true; });
  b.probe.After(10, [&] {
    backend.IdleStep(5);
    inner_done = true;
  });
  const std::int64_t end = backend.NowMs() + 40;
  while (backend.NowMs() < end) backend.IdleStep(static_cast<std::uint32_t>(end - backend.NowMs()));
  EXPECT_TRUE(answered);
  EXPECT_TRUE(inner_done);
}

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

// Runs `during` from the event loop `at_ms` into a handler that waits `wait_ms`; the
// handler calls `before` first and `after` last.
void RunWaitingHandler(Backend& b, TestWindow& w, int wait_ms, int at_ms,
                       const std::function<void()>& during,
                       const std::function<void()>& before = {},
                       const std::function<void()>& after = {}) {
  b.probe.After(at_ms, during);
  w.app.Events().Run([&] {
    if (before) before();
    const std::int64_t end = b.backend.NowMs() + wait_ms;
    while (b.backend.NowMs() < end)
      b.backend.IdleStep(static_cast<std::uint32_t>(end - b.backend.NowMs()));
    if (after) after();
  });
}

// A click made during a wait is judged by the button as it was when it was made: one
// on a button disabled then does nothing, even though the button is enabled again when
// the click is delivered; one on an enabled button works afterwards. The menu answers
// during the wait, greyed items included, and a command chosen from it runs afterwards.
TEST(RealEvents, HeldInputCountsOnlyWhereTheControlWasUsableWhenMade) {
  for (const bool usable_during_wait : {false, true}) {
    SCOPED_TRACE(usable_during_wait ? "usable during the wait" : "disabled during the wait");
    Backend b;
    TestWindow w(b.backend);
    qtui::ScreenProbe& probe = b.probe;
    int clicks = 0, chosen = 0;
    w.button.OnClick = [&] { ++clicks; };
    w.quit.OnClick = [&] { ++chosen; };
    probe.After(0, [&] {
      ASSERT_TRUE(WaitUntil(probe, [&] { return probe.Shown(w.form); }));
      const auto set_usable = [&](bool usable) {
        w.button.Enabled = usable;
        w.quit.Enabled = usable;
      };
      // A mouse click on the button, then the menu chosen by its access letters.
      RunWaitingHandler(
          b, w, 300, 100,
          [&] {
            probe.Click(w.button);
            probe.PressAlt(w.form, 'F');
            probe.PressLetter(w.form, 'X');
          },
          [&] { set_usable(usable_during_wait); }, [&] { set_usable(true); });
      probe.RunEventsFor(200);
      w.form.Close();
    });
    w.app.Run();
    EXPECT_EQ(clicks, usable_during_wait ? 1 : 0);
    EXPECT_EQ(chosen, usable_during_wait ? 1 : 0);
  }
}

// A handler started by input held through a wait shows every frame it draws, as one
// started at once does: the screen follows the surface while it waits.
TEST(RealEvents, AHandlerStartedByHeldInputPresentsItsFrames) {
  Backend b;
  TestWindow w(b.backend);
  qtui::ScreenProbe& probe = b.probe;
  const plat::Rect patch{150, 60, 10, 10};
  const auto paint_patch = [&](plat::Pixel colour) {
    plat::FillRect(w.form.Canvas, patch, colour);
  };
  std::vector<plat::Pixel> seen;
  bool animating = false;
  w.button.OnClick = [&] {
    animating = true;
    for (int frame = 0; frame < 20; ++frame) {
      paint_patch(0x100000 + static_cast<unsigned>(frame));
      const std::int64_t end = b.backend.NowMs() + 20;
      while (b.backend.NowMs() < end)
        b.backend.IdleStep(static_cast<std::uint32_t>(end - b.backend.NowMs()));
    }
    animating = false;
  };
  std::function<void()> sample = [&] {
    if (animating) seen.push_back(probe.GrabScreen(w.form).At(patch.x, patch.y));
    if (animating || seen.empty()) probe.After(20, sample);
  };
  // Started from the event loop itself, as a player's click starts a handler (not from
  // inside a test script). The waiting handler draws until its end, so its own last
  // picture is still on its way to the screen when the held click comes.
  probe.After(100, [&] {
    sample();
    RunWaitingHandler(
        b, w, 300, 100, [&] { probe.Click(w.button); }, [&] { paint_patch(0x0000FF); },
        [&] { paint_patch(0x00FF00); });
  });
  probe.After(1500, [&] { w.form.Close(); });
  w.app.Run();
  // About one sample a frame; on a loaded machine a frame may be sampled twice or
  // missed, but the screen must move along with the frames.
  int changes = 0;
  for (std::size_t i = 1; i < seen.size(); ++i) changes += seen[i] != seen[i - 1];
  EXPECT_GE(changes, 10) << seen.size() << " samples";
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
