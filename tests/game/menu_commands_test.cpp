// New game, End game, Version and the help file.

#include <filesystem>

#include "app/version1.h"
#include "gtest/gtest.h"
#include "persistence/score_record.h"
#include "tests/game/game_checks.h"

namespace game_test {
namespace {

using testing_support::ReadBytes;
using testing_support::TestSheetColours;
using testing_support::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

bool ButtonsShownAndEnabled(TForm1& f, bool enabled) {
  for (const plat::TBitBtn* b : {&f.BitBtn1, &f.BitBtn2, &f.BitBtn3}) {
    if (!b->Visible || b->Enabled != enabled) return false;
  }
  return true;
}

TEST(MenuCommandsTest, NewGameWithoutAScoreFileChangesNothingEveryTime) {
  GameFixture run({.score = std::nullopt});
  const GameState state = run.state();
  const auto pixels = run.surface().Pixels();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_TRUE(run.sim.Choose(run.form().gamestart));
    run.sim.Advance(100);
    ASSERT_EQ(run.sim.error_boxes.size(), attempt + 1u);
    EXPECT_EQ(run.sim.error_boxes.back().text, "ﾌｧｲﾙが見つかりません.");
    // The message names the file the game asked for, for the translations that show it.
    EXPECT_EQ(run.sim.error_boxes.back().message.arguments, std::vector<std::string>{"pts.dat"});
    EXPECT_TRUE(SameState(run.state(), state));
    EXPECT_EQ(run.surface().Pixels(), pixels);
    EXPECT_EQ(run.form().Height(), 430);
    EXPECT_TRUE(run.form().gamestart.Enabled);
    EXPECT_FALSE(run.form().gameload.Enabled);
    EXPECT_FALSE(run.form().BitBtn3.Visible);
    EXPECT_EQ(run.form().Timer_add.Interval(), 0u);
  }
  EXPECT_FALSE(std::filesystem::exists(run.ScorePath()));  // the game never makes one
}

TEST(MenuCommandsTest, NewGameCountsFiftyCreditsInFromZeroAndKeepsTheFilesHiScoreByte) {
  GameFixture run({.score = Bytes{44, 220}});  // 44 credits in the file are thrown away
  run.sim.Choose(run.form().gamestart);
  TForm1& f = run.form();
  EXPECT_EQ(run.state().Credits, 0);
  EXPECT_EQ(run.state().PayoutPending, 50);
  EXPECT_EQ(run.state().HiScore, 768 + 220);
  EXPECT_EQ(f.Width(), 620);
  EXPECT_EQ(f.Height(), 440);
  EXPECT_FALSE(f.gamestart.Enabled);
  EXPECT_TRUE(f.gameload.Enabled);  // again, after the load turned it off
  EXPECT_TRUE(f.gamesave.Enabled);
  EXPECT_TRUE(ButtonsShownAndEnabled(f, true));
  EXPECT_EQ(ShownScore(run.surface()), 0);
  EXPECT_EQ(ShownHiScore(run.surface()), 988);

  const std::size_t sounds = run.sim.sounds.size();
  for (int credit = 1; credit <= 50; ++credit) {
    run.sim.Advance(10);
    ASSERT_EQ(run.state().Credits, credit);
    ASSERT_TRUE(ButtonsShownAndEnabled(f, false));
  }
  EXPECT_EQ(ShownScore(run.surface()), 50);
  run.sim.Advance(10);  // the closing tick, the 51st
  EXPECT_TRUE(ButtonsShownAndEnabled(f, true));
  EXPECT_EQ(f.Timer_add.Interval(), 0u);
  std::vector<std::string> expected(50, "pay.wav");
  expected.push_back("payend.wav");
  EXPECT_EQ(run.SoundsSince(sounds), expected);
}

// The game over: the last two credits bet on a spin that wins nothing (the rest of the
// fifty are taken out of play to keep it short).
void PlayToGameOver(GameFixture& run) {
  run.NewGameAndFill();
  run.state().Credits = 2;
  run.Bet(2);
  ASSERT_TRUE(run.SpinWhere([](const GameState& s) { return WonLines(s) == 0; }));
  run.sim.RunPending();  // the notice timer's overdue tick: the game-over notice is up
  ASSERT_EQ(run.state().NoticeShown, 1);
}

// Kept as the game always did it: after Version or the help file nothing blinks, not
// even the game-over notice, until a spin, Save, Load or New game starts the timer.
TEST(MenuCommandsTest, VersionAndHelpStopTheNoticeAndLeaveItStopped) {
  struct Case {
    const char* what;
    plat::TMenuItem TForm1::*item;
  };
  for (const Case& c : {Case{"version", &TForm1::N2}, Case{"help", &TForm1::K2}}) {
    SCOPED_TRACE(c.what);
    GameFixture run;
    PlayToGameOver(run);
    ASSERT_EQ(NoticeColour(run.surface()), TestSheetColours::kGameOver);
    const GameState before = run.state();

    run.sim.Choose(run.form().*c.item);
    EXPECT_EQ(run.state().NoticeShown, 0);
    EXPECT_NE(NoticeColour(run.surface()), TestSheetColours::kGameOver);
    const auto board = run.surface().Pixels();
    run.sim.Advance(6000);
    EXPECT_EQ(run.form().Timer_mess.Interval(), 0u);
    EXPECT_EQ(run.surface().Pixels(), board);
    EXPECT_EQ(run.state().Credits, before.Credits);
    EXPECT_TRUE(run.form().gamestart.Enabled);
  }
}

TEST(MenuCommandsTest, HelpOpensTheGamesHelpFileAtItsContents) {
  GameFixture run;  // there is no help file in the directory: nothing in the game changes
  const GameState before = run.state();
  run.sim.Choose(run.form().K2);
  EXPECT_EQ(run.p().Application.HelpFile, "ZANDORIK.HLP");
  ASSERT_EQ(run.sim.help_requests.size(), 1u);
  EXPECT_EQ(run.sim.help_requests[0].path, run.dir.File("ZANDORIK.HLP"));
  EXPECT_EQ(run.sim.help_requests[0].command, 3);
  EXPECT_EQ(run.sim.help_requests[0].data, 0);
  EXPECT_TRUE(run.sim.error_boxes.empty());
  EXPECT_TRUE(SameState(run.state(), before));
}

TEST(MenuCommandsTest, TheVersionDialogsModalLoopKeepsTheCountOutGoing) {
  GameFixture run;
  run.sim.Choose(run.form().gamestart);
  std::int32_t credits_while_open = -1;
  bool open = false;
  run.sim.SetModalScript([&](plat::TForm& dialog) {
    open = dialog.Visible;
    run.sim.Advance(600);
    credits_while_open = run.state().Credits;
  });
  run.sim.Choose(run.form().N2);
  EXPECT_EQ(run.sim.modal_dialogs, std::vector<std::string>{"AboutBox"});
  EXPECT_TRUE(open);
  EXPECT_FALSE(run.p().AboutBox->Visible);
  EXPECT_EQ(credits_while_open, 50);
  EXPECT_EQ(run.form().Timer_add.Interval(), 0u);  // the closing tick ran in there too
  EXPECT_EQ(run.form().Timer_mess.Interval(), 0u);
}

TEST(MenuCommandsTest, TheVersionDialogKeepsItsDesign) {
  GameFixture run;
  const TAboutBox& box = *run.p().AboutBox;
  EXPECT_EQ(box.Caption, "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(box.ClientWidth(), 294);
  EXPECT_EQ(box.ClientHeight(), 214);
  EXPECT_EQ(box.ProductName.Caption, "ＺＡＮＤＯＲＩＫ\u3000’９９");
  EXPECT_EQ(box.Version.Caption, "Verｓｉｏｎ\u30001.0");
  EXPECT_FALSE(box.Copyright.Caption.empty());
  EXPECT_EQ(box.OKButton.Caption, "OK");
  EXPECT_TRUE(box.OKButton.Default);
  EXPECT_FALSE(box.Visible);
}

TEST(MenuCommandsTest, EndGameDuringACountOutEndsAtOnceAndSavesNothing) {
  GameFixture run({.score = Bytes{44, 220}});
  run.sim.Choose(run.form().gamestart);
  run.sim.Advance(55);
  run.sim.Choose(run.form().gameend);
  EXPECT_TRUE(run.sim.MainWindowClosed());
  EXPECT_EQ(run.p().Sheet, nullptr);
  EXPECT_EQ(ReadBytes(run.ScorePath()), (Bytes{44, 220}));
}

// The close box or End game while the reels roll: the spin stops at the frame it had
// reached, its result is lost (nothing is paid, nothing more sounds) and the window
// closes right after.
TEST(MenuCommandsTest, ClosingDuringASpinEndsItWithinAFrame) {
  for (const bool by_end_game : {false, true}) {
    SCOPED_TRACE(by_end_game ? "End game" : "the close box");
    GameFixture run;
    run.NewGameAndFill();
    run.Bet(1);
    std::int64_t asked_at = -1;
    std::int32_t frame_asked = 0;
    std::size_t sounds_asked = 0;
    run.sim.OnIdleStep = [&] {
      if (asked_at >= 0 || run.state().SpinFrame < 100) return;
      asked_at = run.sim.Now();
      frame_asked = run.state().SpinFrame;
      sounds_asked = run.sim.sounds.size();
      if (by_end_game) {
        EXPECT_TRUE(run.sim.Choose(run.form().gameend));
      } else {
        run.sim.RequestClose(run.form());
      }
    };
    ASSERT_TRUE(run.sim.Click(run.form().BitBtn3));
    run.sim.OnIdleStep = nullptr;
    ASSERT_GE(asked_at, 0);
    EXPECT_TRUE(run.sim.MainWindowClosed());
    EXPECT_EQ(run.p().Sheet, nullptr);
    EXPECT_LE(run.sim.Now() - asked_at, 20);
    EXPECT_EQ(run.state().SpinFrame, frame_asked);
    EXPECT_EQ(run.sim.sounds.size(), sounds_asked);
    EXPECT_EQ(run.state().Credits, 49);
    EXPECT_EQ(run.state().PayoutPending, 0);
  }
}

// During Save's or Load's two seconds the close waits for the file work: the save is
// written, the load read, and then the window closes.
TEST(MenuCommandsTest, ClosingDuringSaveOrLoadLetsTheFileWorkFinishFirst) {
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "Save" : "Load");
    GameFixture run;
    run.NewGameAndFill();
    WriteBytes(run.ScorePath(), {44, 220});
    run.sim.OnIdleStep = [&] {
      run.sim.OnIdleStep = nullptr;
      run.sim.RequestClose(run.form());
    };
    const std::int64_t chosen = run.sim.Now();
    ASSERT_TRUE(run.sim.Choose(save ? run.form().gamesave : run.form().gameload));
    EXPECT_TRUE(run.sim.MainWindowClosed());
    EXPECT_EQ(run.sim.Now() - chosen, 2000);
    if (save) {
      const ScoreFileBytes saved = EncodeScoreFile(50, run.state().HiScore);
      EXPECT_EQ(ReadBytes(run.ScorePath()), Bytes(saved.begin(), saved.end()));
    } else {
      EXPECT_EQ(run.state().Credits, 44);  // the low byte of the 50 credits replaced
    }
  }
}

}  // namespace
}  // namespace game_test
