#include <gtest/gtest.h>

#include <filesystem>

#include "app/start_problem.h"
#include "app/version1.h"
#include "rules/pay_lines.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

TEST(StartUp, TheWindowAfterFormCreate) {
  GameFixture fx({.show = false});
  TForm1& f = fx.form();
  const GameState& s = fx.state();
  EXPECT_TRUE(fx.sim.error_boxes.empty());
  EXPECT_EQ(f.Caption, "Form1");
  EXPECT_EQ(f.Width(), 620);
  EXPECT_EQ(f.Height(), 430);
  EXPECT_EQ(fx.p().Application.MainForm, &f);
  for (const plat::TControl* c : std::initializer_list<const plat::TControl*>{
           &f.BitBtn1, &f.BitBtn2, &f.BitBtn3, &f.Label1, &f.Label2}) {
    EXPECT_FALSE(c->Visible) << c->Name;
  }
  EXPECT_TRUE(f.gamestart.Enabled);
  EXPECT_FALSE(f.gameload.Enabled);
  EXPECT_FALSE(f.gamesave.Enabled);
  EXPECT_TRUE(f.gameend.Enabled && f.N2.Enabled && f.K2.Enabled);
  for (const plat::TTimer* t : {&f.Timer_add, &f.Timer_lamp, &f.Timer_mess, &f.Timer_maxbet}) {
    EXPECT_EQ(t->Interval(), 0u) << t->Name;
  }
  EXPECT_EQ(s.HiScore, 1000);
  EXPECT_EQ(s.CellStopFrame, (GameState::Cells{60, 160, 80, 240, 320, 280, 100, 200, 120}));
  EXPECT_EQ(s.PayTable, (std::array<std::int32_t, 8>{0, 10, 8, 20, 8, 100, 15, 200}));
  // The first board is the same at every start: 1 1 7 / 2 2 5 / 3 2 3.
  EXPECT_EQ(s.CellStripY, (GameState::Cells{64, 64, 448, 128, 128, 320, 192, 128, 192}));
  EXPECT_FALSE(fx.p().AboutBox->Visible);
  EXPECT_EQ(fx.p().AboutBox->Caption, "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(fx.p().AboutBox->ClientWidth(), 294);
  EXPECT_EQ(fx.p().AboutBox->ClientHeight(), 214);
}

TEST(StartUp, TheMenuInItsOrder) {
  GameFixture fx({.show = false});
  TForm1& f = fx.form();
  ASSERT_EQ(f.MainMenu1.Items, (std::vector<plat::TMenuItem*>{&f.game, &f.K1}));
  EXPECT_EQ(f.game.Items(), (std::vector<plat::TMenuItem*>{&f.gamestart, &f.gameload, &f.gamesave,
                                                           &f.N1, &f.gameend}));
  EXPECT_EQ(f.K1.Items(), (std::vector<plat::TMenuItem*>{&f.N2, &f.K2}));
  EXPECT_EQ(f.game.Caption, "ゲーム(&G)");
  EXPECT_TRUE(f.N1.IsSeparator());
  EXPECT_EQ(f.K2.Caption, "ZANDORIK99ﾍﾙﾌﾟ");
}

// A sheet that cannot be loaded: the error box, then the window in its design state (but
// for Load and Save, which wait for a game), running on with an empty sheet, and the
// game's own start values set as at a normal start.
TEST(StartUp, ASheetThatCannotBeLoaded) {
  struct Case {
    const char* what;
    std::function<void(const testing_support::TempDir&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"missing", [](const auto& d) { std::remove(d.File("slot20.bmp").c_str()); },
       "ﾌｧｲﾙ slot20.bmp は開けません."},
      {"not a picture",
       [](const auto& d) {
         testing_support::WriteBytes(d.File("slot20.bmp"), std::vector<std::uint8_t>(100, 'x'));
       },
       "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です."},
      {"empty", [](const auto& d) { testing_support::WriteBytes(d.File("slot20.bmp"), {}); },
       "ｽﾄﾘｰﾑからの読み込みｴﾗｰ."},
      {"a bad header",
       [](const auto& d) {
         auto bytes = testing_support::ReadBytes(d.File("slot20.bmp"));
         bytes[14] = 99;  // no header is 99 bytes long
         testing_support::WriteBytes(d.File("slot20.bmp"), bytes);
       },
       "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です."},
      {"a directory",
       [](const auto& d) {
         std::remove(d.File("slot20.bmp").c_str());
         std::filesystem::create_directory(d.File("slot20.bmp"));
       },
       "ﾌｧｲﾙ slot20.bmp は開けません."},
      {"cut short",
       [](const auto& d) {
         auto bytes = testing_support::ReadBytes(d.File("slot20.bmp"));
         bytes.resize(bytes.size() / 2);
         testing_support::WriteBytes(d.File("slot20.bmp"), bytes);
       },
       "ｽﾄﾘｰﾑからの読み込みｴﾗｰ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture fx({.show = false});
    c.spoil(fx.dir);
    fx.sim.error_boxes.clear();
    fx.Start(true);
    ASSERT_EQ(fx.sim.error_boxes.size(), 1u);
    EXPECT_EQ(fx.sim.error_boxes[0].text, c.message);
    EXPECT_EQ(fx.sim.error_boxes[0].title, "zandorik");
    TForm1& f = fx.form();
    EXPECT_EQ(f.ClientWidth(), 593);
    EXPECT_EQ(f.ClientHeight(), 371);
    EXPECT_TRUE(f.Label1.Visible && f.Label2.Visible);
    EXPECT_FALSE(f.gameload.Enabled || f.gamesave.Enabled);
    EXPECT_EQ(fx.state().HiScore, 1000);
    EXPECT_EQ(fx.state().PayTable, kPayTable);
    EXPECT_EQ(fx.state().CellStopFrame,
              (GameState::Cells{60, 160, 80, 240, 320, 280, 100, 200, 120}));
    EXPECT_EQ(fx.state().CellStripY, (GameState::Cells{64, 64, 448, 128, 128, 320, 192, 128, 192}));
    EXPECT_TRUE(fx.p().SheetBitmap().IsEmpty());
    EXPECT_NE(fx.p().AboutBox, nullptr);  // start-up went on with the version dialog
    EXPECT_TRUE(f.Visible);
  }
}

// After a sheet error, Save (with nothing in memory but zeros) must not be able to
// overwrite the player's scores before a game is in progress; New game then offers it
// as after a normal start.
TEST(StartUp, AfterASheetErrorSaveWaitsForAGame) {
  const std::vector<std::uint8_t> scores = {44, 136};  // 300 and 5000, low bytes only
  GameFixture fx({.score = scores, .show = false});
  std::remove(fx.dir.File("slot20.bmp").c_str());
  fx.Start(true);
  EXPECT_FALSE(fx.sim.Choose(fx.form().gamesave));
  EXPECT_FALSE(fx.sim.Choose(fx.form().gameload));
  EXPECT_EQ(testing_support::ReadBytes(fx.dir.File("pts.dat")), scores);

  fx.NewGameAndFill();
  EXPECT_TRUE(fx.sim.Choose(fx.form().gamesave));
  EXPECT_EQ(testing_support::ReadBytes(fx.dir.File("pts.dat"))[0], 50);
}

// The hi-score after a sheet error is the one a normal start gives: the starting score
// file's byte (232) merged into 1000, never 232 alone, and a Save keeps it whole.
TEST(StartUp, AfterASheetErrorTheHiScoreIsAsAtANormalStart) {
  for (const bool sheet : {true, false}) {
    SCOPED_TRACE(sheet ? "with the sheet" : "without the sheet");
    GameFixture fx({.score = testing_support::Bytes{0x32, 0xe8}, .show = false});
    if (!sheet) std::remove(fx.dir.File("slot20.bmp").c_str());
    fx.Start(true);
    fx.NewGameAndFill();
    EXPECT_EQ(fx.state().HiScore, 1000);
    EXPECT_TRUE(fx.sim.Choose(fx.form().gamesave));
    const auto saved = testing_support::ReadBytes(fx.dir.File("pts.dat"));
    ASSERT_EQ(saved.size(), 14u);
    EXPECT_EQ(saved[10] | saved[11] << 8 | saved[12] << 16 | saved[13] << 24, 1000);
  }
}

// What the launcher could not do reaches the player in the error box, in the game's words;
// a line the game does not know shows nothing.
TEST(StartUp, WhatTheLauncherCouldNotDoIsShown) {
  const std::pair<const char*, const char*> cases[] = {
      {"home ", "ﾎｰﾑﾌｫﾙﾀﾞが設定されていません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます."},
      {"folder /home/ann/.local/share/zandorik",
       "ｹﾞｰﾑﾌｫﾙﾀﾞ /home/ann/.local/share/zandorik を作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます."},
      {"files /srv/games/zandorik",
       "ｹﾞｰﾑﾌｫﾙﾀﾞ /srv/games/zandorik にﾌｧｲﾙを作れません. ｲﾝｽﾄｰﾙ先のﾃﾞｰﾀで遊びます."},
      {"folder", nullptr},
      {"", nullptr},
      {"something else", nullptr},
  };
  for (const auto& [told, shown] : cases) {
    SCOPED_TRACE(told);
    GameFixture fx({.show = false});
    fx.sim.error_boxes.clear();
    ShowStartProblem(fx.p(), told);
    if (!shown) {
      EXPECT_TRUE(fx.sim.error_boxes.empty());
      continue;
    }
    ASSERT_EQ(fx.sim.error_boxes.size(), 1u);
    EXPECT_EQ(fx.sim.error_boxes[0].text, shown);
    EXPECT_EQ(fx.sim.error_boxes[0].title, "zandorik");
  }
}

TEST(StartUp, ClosingTheWindowReleasesTheSheetAndEndsTheProgram) {
  GameFixture fx;
  ASSERT_FALSE(fx.p().SheetBitmap().IsEmpty());
  fx.sim.RequestClose(fx.form());
  EXPECT_TRUE(fx.sim.MainWindowClosed());
  EXPECT_EQ(fx.p().Sheet, nullptr);
  // Nothing runs after the end, whatever time passes.
  const auto sounds = fx.sim.sounds.size();
  fx.form().Timer_add.SetInterval(10);
  fx.sim.Advance(1000);
  EXPECT_EQ(fx.sim.sounds.size(), sounds);
}

}  // namespace
