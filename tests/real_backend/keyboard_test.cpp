// The game window's buttons from the keyboard: Tab moves the focus along MAXBET, BET and
// START, the focused button shows a ring that stands out on the navy window, and Enter
// presses it as Space does. The focus stays on its button through a spin, a count-out,
// Save, Load and the version box; B, M and S press BET, MAXBET and START wherever the
// focus is, and, like clicks, nothing while their button is greyed, then or later.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/program.h"
#include "app/version1.h"
#include "app/zandorik40.h"
#include "tests/real_backend/real_program.h"

namespace {

using real_test::RealProgram;
using real_test::StartGame;
using real_test::WaitUntil;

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

// New game chosen from the menu by its keys, before any button had the focus: the menu
// bar is left with the focus once the command is done, and the keyboard is the
// buttons' again.
TEST(RealKeyboard, AfterTheMenuByKeysTheLettersAndEnterAreTheButtons) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  const GameState& s = rp.p().State;
  rp.Run([&] {
    ASSERT_TRUE(WaitUntil(
        probe, [&] { return rp.paints > 0; }, 10000));
    probe.PressAlt(f, 'G');
    probe.PressLetter(f, 'N');
    ASSERT_TRUE(WaitUntil(
        probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }, 5000));
    probe.RunEventsFor(100);
    EXPECT_TRUE(probe.Focused(f.BitBtn3));
    probe.PressLetter(f, 'B');
    EXPECT_EQ(s.BetLines, 1);
    EXPECT_EQ(s.Credits, 49);
    f.Close();
  });
}

// How often the handlers of the three buttons ran.
struct ButtonRuns {
  explicit ButtonRuns(TForm1& f) {
    Count(f.BitBtn1.OnClick, maxbets);
    Count(f.BitBtn2.OnClick, bets);
    Count(f.BitBtn3.OnClick, spins);
  }
  static void Count(plat::TNotifyEvent& handler, int& count) {
    handler = [&count, inner = handler] {
      ++count;
      inner();
    };
  }
  int maxbets = 0, bets = 0, spins = 0;
};

// Which of the three buttons has the focus, as the window has it ("" for none).
std::string FocusedOne(qtui::ScreenProbe& probe, const TForm1& f) {
  std::string focused;
  if (probe.Focused(f.BitBtn1)) focused += "MAXBET";
  if (probe.Focused(f.BitBtn2)) focused += "BET";
  if (probe.Focused(f.BitBtn3)) focused += "START";
  return focused;
}

TEST(RealKeyboard, TheFocusStaysOnItsButtonThroughEveryWaitAndTheLettersPressTheirButtons) {
  RealProgram rp;
  TForm1& f = rp.form();
  qtui::ScreenProbe& probe = rp.probe;
  GameState& s = rp.p().State;
  // Every spin wins 4 credits, to be counted in after it as a win is.
  plat::TNotifyEvent& spin = f.BitBtn3.OnClick;
  spin = [&f, &s, inner = spin] {
    const int lines = s.BetLines;
    inner();
    if (lines > 0 && s.PayoutPending == 0 && !f.gamestart.Enabled) f.StartPayout(4);
  };
  ButtonRuns runs(f);
  const auto count_out_over = [&] {
    return f.Timer_add.Interval() == 0 && probe.Enabled(f.BitBtn2);
  };
  rp.Run(
      [&] {
        StartGame(rp);
        // START has the keyboard until the player puts it elsewhere.
        EXPECT_EQ(FocusedOne(probe, f), "START");
        for (const auto& [button, letter] :
             {std::pair{&f.BitBtn1, 'M'}, std::pair{&f.BitBtn2, 'B'}, std::pair{&f.BitBtn3, 'S'}}) {
          const std::string tip = probe.ToolTip(*button);
          for (char other : {'M', 'B', 'S'}) {
            EXPECT_EQ(tip.find(other) != std::string::npos, other == letter) << tip;
          }
        }

        // M from START: START greys, and neither S nor Enter does anything meanwhile.
        probe.PressLetter(f, 'M');
        EXPECT_EQ(f.Timer_maxbet.Interval(), 100u);
        probe.PressLetter(f, 'S');
        probe.PressEnter(f);
        probe.PressSpace(f);
        ASSERT_TRUE(WaitUntil(
            probe, [&] { return s.BetLines == 8 && probe.Enabled(f.BitBtn3); }, 10000));
        EXPECT_EQ(runs.spins, 0);
        EXPECT_EQ(FocusedOne(probe, f), "START");

        // Tab to BET; S from there spins. Everything pressed during the spin is dropped.
        // The greyed BET keeps the focus (a screen reader hears it neither leave nor come
        // back), with no ring, since the keyboard presses nothing there meanwhile.
        probe.PressTab(f);
        probe.PressTab(f);
        ASSERT_EQ(FocusedOne(probe, f), "BET");
        probe.After(1000, [&] {
          EXPECT_EQ(FocusedOne(probe, f), "BET");
          EXPECT_NE(LeftEdge(probe, f, f.BitBtn2), kRing);
          for (char letter : {'B', 'M', 'S'}) probe.PressLetter(f, letter);
          probe.PressEnter(f);
          probe.PressSpace(f);
          probe.PressTab(f);
        });
        probe.PressLetter(f, 'S');  // returns when the spin has ended
        ASSERT_EQ(runs.spins, 1);
        // The count-out greys the buttons; a letter then does nothing either.
        ASSERT_TRUE(WaitUntil(probe, [&] { return !probe.Enabled(f.BitBtn2); }));
        EXPECT_EQ(FocusedOne(probe, f), "BET");
        probe.PressLetter(f, 'B');
        ASSERT_TRUE(WaitUntil(probe, count_out_over));
        probe.RunEventsFor(300);  // whatever was held has had its chance
        EXPECT_EQ(runs.bets, 0);
        EXPECT_EQ(runs.maxbets, 1);
        EXPECT_EQ(runs.spins, 1);
        EXPECT_EQ(s.BetLines, 0);
        EXPECT_EQ(f.Timer_maxbet.Interval(), 0u);
        EXPECT_EQ(FocusedOne(probe, f), "BET");
        EXPECT_EQ(LeftEdge(probe, f, f.BitBtn2), kRing);

        // Enter presses BET at once, after the spin and after each command.
        probe.PressEnter(f);
        EXPECT_EQ(s.BetLines, 1);
        // During Save's two seconds the buttons can be used: a letter pressed then is
        // held, and carried out once they are over.
        probe.After(700, [&] { probe.PressLetter(f, 'B'); });
        probe.PressAlt(f, 'G');
        probe.PressLetter(f, 'S');  // Save: returns after its two seconds
        ASSERT_TRUE(WaitUntil(probe, [&] { return s.BetLines == 2; }));
        EXPECT_EQ(FocusedOne(probe, f), "BET");
        probe.PressEnter(f);
        EXPECT_EQ(s.BetLines, 3);
        probe.PressAlt(f, 'G');
        probe.PressLetter(f, 'L');  // Load
        EXPECT_FALSE(probe.Enabled(f.gameload));
        EXPECT_EQ(FocusedOne(probe, f), "BET");
        probe.PressEnter(f);
        EXPECT_EQ(s.BetLines, 4);
        probe.After(300, [&] { probe.PressEnter(*rp.p().AboutBox); });
        probe.Choose(f.N2);  // returns when the version box has closed
        probe.RunEventsFor(100);
        EXPECT_EQ(FocusedOne(probe, f), "BET");
        EXPECT_EQ(LeftEdge(probe, f, f.BitBtn2), kRing);
        // The letters leave the focus where it is.
        probe.PressLetter(f, 'B');
        EXPECT_EQ(s.BetLines, 5);
        EXPECT_EQ(FocusedOne(probe, f), "BET");
        probe.PressAlt(f, 'B');  // with Alt, a letter is the menu's
        EXPECT_EQ(s.BetLines, 5);
        f.Close();
      },
      60000);
}

}  // namespace
