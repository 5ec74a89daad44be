// The game window and the version dialog on the real backend, started as main() starts
// them: what the window system is shown, and what the player's close box does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/version1.h"
#include "platform/application.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::RealProgram;
using real_test::StartWith;
using real_test::WaitUntil;

// What the client area shows equals the surface the game drew on, wherever no button
// or label lies above it.
void ExpectScreenShowsSurface(qtui::ScreenProbe& probe, const plat::TForm& form) {
  const plat::Bitmap shown = probe.GrabClient(form);
  ASSERT_EQ(shown.Width(), form.Canvas.Width());
  ASSERT_EQ(shown.Height(), form.Canvas.Height());
  std::vector<plat::Rect> covered;
  for (const plat::TControl* c : form.Controls()) {
    if (probe.Shown(*c)) covered.push_back(probe.Geometry(*c));
  }
  int differing = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const bool under_control =
          std::any_of(covered.begin(), covered.end(), [&](const plat::Rect& r) {
            return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
          });
      differing += !under_control && shown.At(x, y) != form.Canvas.At(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(RealWindow, StartsAsDesigned) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  EXPECT_TRUE(rp.error_boxes.empty());
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    EXPECT_EQ(probe.Title(f), "Form1");
    const int menu_bar = rp.backend.Frame(f).vertical;
    EXPECT_GT(menu_bar, 10);
    const plat::Rect window = probe.Geometry(f);
    EXPECT_EQ(window.w, 620);
    EXPECT_EQ(window.h, 430);
    EXPECT_EQ(probe.ClientGeometry(f), (plat::Rect{0, menu_bar, 620, 430 - menu_bar}));
    EXPECT_EQ(f.ClientHeight(), 430 - menu_bar);
    const plat::Rect screen = probe.ScreenArea();
    EXPECT_EQ(window.x, screen.x + (screen.w - 620) / 2);
    EXPECT_EQ(window.y, screen.y + (screen.h - 430) / 2);
    EXPECT_TRUE(probe.FixedSize(f));
    EXPECT_TRUE(probe.CloseBoxOnly(f));

    for (const plat::TControl* c : std::initializer_list<const plat::TControl*>{
             &f.BitBtn1, &f.BitBtn2, &f.BitBtn3, &f.Label1, &f.Label2}) {
      EXPECT_FALSE(probe.Shown(*c)) << c->Name;
    }
    EXPECT_EQ(probe.Text(f.BitBtn2), "\u3000BET\u3000\u3000");
    EXPECT_EQ(probe.FontFamily(f.BitBtn3), "IPAPGothic");
    EXPECT_EQ(probe.FontFamily(f.Label1), "IPAGothic");
    EXPECT_EQ(probe.Text(f.game), "ゲーム(&G)");
    EXPECT_EQ(probe.Text(f.N1), "-");
    EXPECT_EQ(probe.Text(f.K2), "ZANDORIK99ﾍﾙﾌﾟ");
    EXPECT_TRUE(probe.Enabled(f.gamestart));
    EXPECT_FALSE(probe.Enabled(f.gameload));
    EXPECT_FALSE(probe.Enabled(f.gamesave));
    EXPECT_TRUE(probe.Enabled(f.gameend) && probe.Enabled(f.N2) && probe.Enabled(f.K2));

    // The first paint has run and what it drew is on the screen.
    ExpectScreenShowsSurface(probe, f);

    // The access letter of the Game menu opens it.
    probe.PressAlt(f, 'G');
    EXPECT_TRUE(WaitUntil(
        probe, [&] { return probe.MenuOpen(f.game); }, 1000));
    f.Close();
  });
  EXPECT_FALSE(probe.Shown(f));
}

TEST(RealWindow, WithoutTheSheetShowsTheErrorAndTheDesignedWindow) {
  RealProgram rp(StartWith{.sheet = false});
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  ASSERT_EQ(rp.error_boxes.size(), 1u);
  EXPECT_EQ(rp.error_boxes[0].text, "ﾌｧｲﾙ slot20.bmp は開けません.");
  // The title comes from the program file's real name.
  EXPECT_EQ(rp.error_boxes[0].title, plat::ApplicationTitle(rp.backend.ProgramPath()));
  EXPECT_EQ(rp.error_boxes[0].title, "real_backend_test");
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    const int menu_bar = rp.backend.Frame(f).vertical;
    EXPECT_EQ(probe.ClientGeometry(f), (plat::Rect{0, menu_bar, 593, 371}));
    EXPECT_EQ(probe.Geometry(f).h, 371 + menu_bar);
    EXPECT_TRUE(probe.Shown(f.Label1) && probe.Shown(f.Label2));
    EXPECT_EQ(probe.Text(f.Label2), "HI-SCORE");
    ExpectScreenShowsSurface(probe, f);
    // Load and Save wait for a game, as after a normal start.
    EXPECT_FALSE(probe.Enabled(f.gameload) || probe.Enabled(f.gamesave));
    f.Close();
  });
}

// New game from the menu: the window grows 10 pixels downwards, in place; the board's
// buttons and labels come up, the event loop's timer counts the 50 credits in, and the
// buttons work.
TEST(RealWindow, NewGameGrowsTheWindowInPlace) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    const plat::Rect before = probe.Geometry(f);
    probe.Choose(f.gamestart);
    EXPECT_TRUE(rp.error_boxes.empty());
    EXPECT_EQ(probe.Geometry(f), (plat::Rect{before.x, before.y, 620, 440}));
    EXPECT_EQ(probe.ClientGeometry(f).h, 440 - rp.backend.Frame(f).vertical);
    for (const plat::TControl* c : std::initializer_list<const plat::TControl*>{
             &f.BitBtn1, &f.BitBtn2, &f.BitBtn3, &f.Label1, &f.Label2}) {
      EXPECT_TRUE(probe.Shown(*c)) << c->Name;
    }
    EXPECT_FALSE(probe.Enabled(f.gamestart));
    EXPECT_TRUE(probe.Enabled(f.gameload) && probe.Enabled(f.gamesave));
    EXPECT_TRUE(WaitUntil(
        probe, [&] { return rp.p().State.Credits == 50; }, 3000));
    EXPECT_TRUE(WaitUntil(
        probe, [&] { return probe.Enabled(f.BitBtn3); }, 1000));
    ExpectScreenShowsSurface(probe, f);
    // A real click on BET bets one line (its sound played to the end first).
    probe.Click(f.BitBtn2);
    EXPECT_EQ(rp.p().State.BetLines, 1);
    EXPECT_EQ(rp.p().State.Credits, 49);
    f.Close();
  });
}

// The version dialog: built from its design, modal, Enter presses OK, Esc does nothing,
// and the game window's timers go on inside its loop (here the count-out of New game).
TEST(RealWindow, VersionDialog) {
  RealProgram rp;
  TForm1& f = rp.form();
  TAboutBox& box = *rp.p().AboutBox;
  qtui::ScreenProbe& probe = rp.probe;
  const GameState& s = rp.p().State;
  std::int32_t credits_at_open = -1;
  bool escape_ignored = false;
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    probe.Choose(f.gamestart);
    credits_at_open = s.Credits;
    probe.After(200, [&] {
      EXPECT_TRUE(probe.Shown(box));
      EXPECT_GT(s.Credits, credits_at_open);
      EXPECT_EQ(probe.Title(box), "ﾊﾞｰｼﾞｮﾝ情報");
      EXPECT_EQ(probe.ClientGeometry(box), (plat::Rect{0, 0, 294, 214}));
      EXPECT_TRUE(probe.FixedSize(box));
      EXPECT_TRUE(probe.CloseBoxOnly(box));
      const plat::Rect screen = probe.ScreenArea();
      EXPECT_EQ(probe.Geometry(box).x, screen.x + (screen.w - 294) / 2);
      EXPECT_TRUE(probe.Shown(box.Panel1));
      EXPECT_EQ(probe.Text(box.ProductName), box.ProductName.Caption);
      EXPECT_EQ(probe.Text(box.Version), "Verｓｉｏｎ\u30001.0");
      EXPECT_TRUE(probe.IsDefaultButton(box.OKButton));
      EXPECT_TRUE(probe.BelongsTo(box, f));
      probe.PressEscape(box);
      probe.RunEventsFor(50);
      escape_ignored = probe.Shown(box);
      probe.PressEnter(box);
    });
    probe.Choose(f.N2);  // returns when the dialog has closed
    EXPECT_TRUE(escape_ignored);
    EXPECT_FALSE(box.Visible);
    EXPECT_FALSE(probe.Shown(box));
    f.Close();
  });
  EXPECT_GE(credits_at_open, 0);
}

// The close box during the count-out of New game: the close handler runs (the sheet is
// released), the loop ends at once, no tick comes after and nothing is saved.
TEST(RealWindow, TheCloseBoxEndsTheProgramAtOnce) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  const GameState& s = rp.p().State;
  const auto scores = testing_support::ReadBytes(rp.dir.File("pts.dat"));
  std::int32_t credits_at_close = -1;
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    probe.Choose(f.gamestart);
    ASSERT_TRUE(WaitUntil(probe, [&] { return s.Credits >= 5; }));
    credits_at_close = s.Credits;
    probe.PressCloseBox(f);
  });
  EXPECT_EQ(rp.p().Sheet, nullptr);
  EXPECT_FALSE(f.Visible);
  EXPECT_FALSE(probe.Shown(f));
  probe.RunEventsFor(100);
  EXPECT_EQ(s.Credits, credits_at_close);
  EXPECT_LT(s.Credits, 50);
  EXPECT_EQ(testing_support::ReadBytes(rp.dir.File("pts.dat")), scores);
}

// The help window: the program's own, beside the game, reused; a missing file is
// reported in it; the command returns at once.
TEST(RealWindow, HelpWindow) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(probe, [&] { return rp.paints > 0; }));
    rp.p().Application.HelpFile = "ZANDORIK.HLP";
    EXPECT_TRUE(rp.p().Application.HelpCommand(plat::HELP_CONTENTS, 0));
    EXPECT_TRUE(probe.HelpShown());
    EXPECT_NE(probe.HelpText().find("The help file ZANDORIK.HLP was not found."), std::string::npos)
        << probe.HelpText();

    testing_support::WriteBytes(rp.dir.File("ZANDORIK.HLP"), [] {
      const std::string html =
          "<html><head><meta charset=\"utf-8\"><title>遊び方</title></head>"
          "<body><h1>ＺＡＮＤＯＲＩＫ</h1><p>BET を押してから START。</p></body></html>";
      return std::vector<std::uint8_t>(html.begin(), html.end());
    }());
    EXPECT_TRUE(rp.p().Application.HelpCommand(plat::HELP_CONTENTS, 0));
    EXPECT_NE(probe.HelpText().find("BET を押してから START。"), std::string::npos)
        << probe.HelpText();
    EXPECT_EQ(probe.HelpWindows(), 1);
    EXPECT_TRUE(probe.Shown(f));

    // It belongs to the game window, lies beside it or centred on it, and leaves its
    // menu bar free; Escape closes it.
    EXPECT_TRUE(probe.HelpBelongsTo(f));
    EXPECT_TRUE(probe.HelpTransientFor(f)) << "the window system is not told so";
    const plat::Rect help = probe.HelpFrame();
    const plat::Rect game = probe.Frame(f);
    const plat::Rect menu = probe.MenuBarOnScreen(f);
    EXPECT_TRUE(plat::Intersect(help, menu).Empty()) << "the help covers the menu bar";
    const bool beside = help.x >= game.Right() || help.Right() <= game.x;
    const int centre_offset = (help.x + help.w / 2) - (game.x + game.w / 2);
    EXPECT_TRUE(beside || std::abs(centre_offset) <= 1) << centre_offset;
    const plat::Rect screen = probe.ScreenArea();
    EXPECT_EQ(plat::Intersect(help, screen), help);
    probe.PressEscapeInHelp();
    EXPECT_TRUE(WaitUntil(
        probe, [&] { return !probe.HelpShown(); }, 1000));
    f.Close();
  });
  EXPECT_FALSE(probe.HelpShown());
}

}  // namespace
