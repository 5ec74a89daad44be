// The game window from the keyboard, on the headless backend: the keyboard stays on the
// button the player put it on through every wait and count-out, START has it until the
// player picks another, and the letter keys B, M and S press BET, MAXBET and START the
// way a click does, greyed buttons and held input included.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/game_checks.h"

namespace game_test {
namespace {

constexpr char kTab = '\t';
constexpr char kEnter = '\r';
constexpr char kSpace = ' ';

bool Loses(const GameState& s) {
  return WonLines(s) == 0 && NoMode(s);
}
bool Wins(const GameState& s) {
  return WonLines(s) != 0 && NoMode(s);
}

void TabTo(GameFixture& run, const plat::TBitBtn& button) {
  for (int tab = 0; tab < 3 && run.form().FocusedButton() != &button; ++tab)
    run.sim.PressKey(run.form(), kTab);
  ASSERT_EQ(run.form().FocusedButton(), &button);
}

// S at the first time of day whose draw gives what `wanted` asks.
void SpinByKeyWhere(GameFixture& run, const std::function<bool(const GameState&)>& wanted) {
  const auto when = FindDrawTime(run.state(), wanted);
  ASSERT_TRUE(when);
  run.sim.SetTimeOfDay(plat::TimeOfDay::FromMillisecondOfDay(*when));
  ASSERT_TRUE(run.sim.PressKey(run.form(), 'S'));
}

// Each of these greys the buttons for a while (or takes the game away for a while) and
// then gives them back; the keyboard is on BET before and after, and Enter then bets
// without a Tab.
TEST(KeyboardTest, TheKeyboardIsBackOnItsButtonAfterEveryWait) {
  struct Case {
    std::string name;
    std::function<void(GameFixture&)> run;
  };
  const std::vector<Case> cases = {
      {"a spin that loses", [](GameFixture& run) { SpinByKeyWhere(run, Loses); }},
      {"a spin that wins, and its count-out",
       [](GameFixture& run) {
         SpinByKeyWhere(run, Wins);
         run.sim.Advance(155);  // the first credit greys the buttons again
         EXPECT_EQ(run.form().FocusedButton(), nullptr);
         run.sim.Advance((run.state().PayoutPending + 1) * 155);
       }},
      {"Save", [](GameFixture& run) { run.sim.Choose(run.form().gamesave); }},
      {"Load",
       [](GameFixture& run) {
         testing_support::WriteBytes(run.ScorePath(), ScoreFileOf(30, 1000));
         run.sim.Choose(run.form().gameload);
       }},
      {"the version box", [](GameFixture& run) { run.sim.Choose(run.form().N2); }},
      {"the game's end and New game's count-out",
       [](GameFixture& run) {
         run.state().Credits = 0;  // the line bet was the last credit
         SpinByKeyWhere(run, Loses);
         ASSERT_TRUE(run.form().gamestart.Enabled);
         EXPECT_EQ(run.form().FocusedButton(), nullptr);
         run.NewGameAndFill();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture run;
    TForm1& f = run.form();
    EXPECT_EQ(f.FocusedButton(), nullptr);  // no game yet: the buttons are hidden
    run.NewGameAndFill();
    EXPECT_EQ(f.FocusedButton(), &f.BitBtn3);
    TabTo(run, f.BitBtn2);
    ASSERT_TRUE(run.sim.PressKey(f, kEnter));
    ASSERT_EQ(run.state().BetLines, 1);
    // While the game waits, the keyboard is on BET while it can be used, else on none.
    run.sim.OnIdleStep = [&] {
      EXPECT_EQ(f.FocusedButton(), f.BitBtn2.Enabled ? &f.BitBtn2 : nullptr);
    };
    c.run(run);
    run.sim.OnIdleStep = nullptr;
    EXPECT_EQ(f.FocusedButton(), &f.BitBtn2);
    const int lines = run.state().BetLines;
    EXPECT_TRUE(run.sim.PressKey(f, kEnter));
    EXPECT_EQ(run.state().BetLines, lines + 1);
  }
}

// The same game twice, once by the mouse and once by the letter: the same state, the
// same sounds at the same moments and the same timers. Only the keyboard differs: a
// click puts it on the button, a letter leaves it where it was.
TEST(KeyboardTest, ALetterDoesWhatAClickOnItsButtonDoes) {
  struct Case {
    char key;
    plat::TBitBtn TForm1::*button;
  };
  for (const Case c :
       {Case{'B', &TForm1::BitBtn2}, Case{'m', &TForm1::BitBtn1}, Case{'S', &TForm1::BitBtn3}}) {
    SCOPED_TRACE(std::string(1, c.key));
    GameFixture clicked, keyed;
    for (GameFixture* run : {&clicked, &keyed}) {
      run->NewGameAndFill();
      run->Bet(2);
      run->sim.PressKey(run->form(), kTab);  // from BET to START
      run->sim.SetTimeOfDay(plat::TimeOfDay::FromMillisecondOfDay(4'321'000));
    }
    ASSERT_TRUE(clicked.sim.Click(clicked.form().*c.button));
    ASSERT_TRUE(keyed.sim.PressKey(keyed.form(), c.key));
    EXPECT_EQ(keyed.form().ActiveControl, &keyed.form().BitBtn3);
    EXPECT_EQ(clicked.form().ActiveControl, &(clicked.form().*c.button));
    for (GameFixture* run : {&clicked, &keyed}) run->sim.Advance(5000);
    EXPECT_TRUE(SameState(keyed.state(), clicked.state()));
    ASSERT_EQ(keyed.sim.sounds.size(), clicked.sim.sounds.size());
    for (std::size_t i = 0; i < keyed.sim.sounds.size(); ++i) {
      EXPECT_EQ(keyed.sim.sounds[i].name, clicked.sim.sounds[i].name) << i;
      EXPECT_EQ(keyed.sim.sounds[i].at, clicked.sim.sounds[i].at) << i;
    }
    EXPECT_EQ(keyed.form().Timer_maxbet.Interval(), clicked.form().Timer_maxbet.Interval());
    EXPECT_EQ(keyed.PlayButtons(), clicked.PlayButtons());
    EXPECT_EQ(keyed.surface().Pixels(), clicked.surface().Pixels());
  }
}

// Keys on greyed buttons do nothing, then or later: during a spin (a wait: the keys are
// held), during a count-out and during the automatic bet (no wait: the keys come at
// once). During Save's two seconds the buttons stay enabled, so keys made then act once
// the plate is gone, as clicks do.
TEST(KeyboardTest, KeysOnGreyedButtonsDoNothingThenOrLater) {
  GameFixture run;
  TForm1& f = run.form();
  run.NewGameAndFill();
  run.Bet(1);  // the keyboard is on BET
  const std::vector<char> everything = {'B', 'M', 'S', kEnter, kSpace, kTab, 'b'};

  std::vector<bool> taken;
  int step = 0;
  run.sim.OnIdleStep = [&] {
    if (++step != 100) return;  // well inside the spin
    for (char key : everything) taken.push_back(run.sim.PressKey(f, key));
  };
  SpinByKeyWhere(run, Wins);
  run.sim.OnIdleStep = nullptr;
  EXPECT_EQ(taken, std::vector<bool>(everything.size(), false));
  const std::size_t sounds = run.sim.sounds.size();
  run.sim.Advance(155);  // the count-out's first credit
  ASSERT_GT(run.state().PayoutPending, 0);
  for (char key : everything) EXPECT_FALSE(run.sim.PressKey(f, key)) << key;
  run.sim.Advance((run.state().PayoutPending + 1) * 155);
  ASSERT_TRUE(f.BitBtn3.Enabled);
  EXPECT_EQ(run.state().BetLines, 0);
  EXPECT_EQ(f.Timer_maxbet.Interval(), 0u);
  for (std::size_t i = sounds; i < run.sim.sounds.size(); ++i)
    EXPECT_NE(run.sim.sounds[i].name, "bet.wav");
  EXPECT_EQ(f.FocusedButton(), &f.BitBtn2);

  // The automatic bet greys BET and START; S, B and Enter on BET do nothing, M again
  // changes nothing.
  ASSERT_TRUE(run.sim.PressKey(f, 'M'));
  for (char key : {'S', 'B', kEnter}) EXPECT_FALSE(run.sim.PressKey(f, key)) << key;
  EXPECT_TRUE(run.sim.PressKey(f, 'M'));
  run.sim.Advance(9 * 100 + 8 * 120);
  EXPECT_EQ(run.state().BetLines, 8);
  EXPECT_EQ(f.FocusedButton(), &f.BitBtn2);

  // During Save's two seconds: held, and played after them.
  run.state().BetLines = 0;
  const std::int32_t credits = run.state().Credits;
  step = 0;
  taken.clear();
  run.sim.OnIdleStep = [&] {
    if (++step == 1) taken = {run.sim.PressKey(f, 'B'), run.sim.PressKey(f, kSpace)};
  };
  run.sim.Choose(f.gamesave);
  run.sim.OnIdleStep = nullptr;
  EXPECT_EQ(taken, (std::vector<bool>{true, true}));
  EXPECT_EQ(run.state().BetLines, 0);  // not yet: the game was waiting
  run.sim.RunPending();
  EXPECT_EQ(run.state().BetLines, 2);
  EXPECT_EQ(run.state().Credits, credits - 2);
}

}  // namespace
}  // namespace game_test
