// The real program in a fresh directory holding the game's own data files (the sprite
// sheet, the sounds, the help file and the starting score file), played as a player
// would: New game, three bets, START. The draw comes from the real clock, so the test
// takes whatever outcome it gets and checks that the window and the score agree with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"
#include "rules/payout.h"
#include "tests/real_backend/real_program.h"
#include "tests/support/qt/screen_probe.h"
#include "tests/support/test_files.h"

namespace {

using real_test::WaitUntil;

// The data folder copied into a temporary directory, which is the working directory
// while the program runs, as when the player starts it there.
struct RealDataGame {
  // `without`: a data file left out of the copy.
  explicit RealDataGame(const char* without = nullptr)
      : files(dir, without),
        in_dir(dir.path()),
        backend(real_test::TestArgc(), real_test::TestArgv(), sound),
        probe(backend) {
    backend.SetErrorBoxHook(
        [this](const std::string&, const std::string& text) { error_boxes.push_back(text); });
    program = std::make_unique<Program>(backend);
  }
  ~RealDataGame() { program.reset(); }

  // Closes the window, as a failure, if the game is still on `ms` after the start.
  void EndAfter(int ms) {
    probe.After(ms, [this] {
      TForm1& f = *program->Form1;
      if (f.Visible) {
        ADD_FAILURE() << "the game did not end in time";
        f.Close();
      }
    });
  }
  // Whether the count-out of a win of `won` came to its end and gave START back.
  bool CountOutEnds(std::int32_t won) {
    TForm1& f = *program->Form1;
    return WaitUntil(
        probe, [&] { return f.Timer_add.Interval() == 0 && probe.Enabled(f.BitBtn3); },
        (won + 2) * 155 + 3000);
  }

  struct CopiedData {
    CopiedData(const testing_support::TempDir& to, const char* without) {
      for (const auto& entry : std::filesystem::directory_iterator(ZANDORIK_DATA_DIR)) {
        if (without && entry.path().filename() == without) continue;
        std::filesystem::copy_file(entry.path(), to.File(entry.path().filename().string()));
      }
    }
  };

  testing_support::TempDir dir;
  CopiedData files;
  real_test::InDirectory in_dir;
  sdl::SdlSound sound;
  qtui::QtBackend backend;
  qtui::ScreenProbe probe;
  std::vector<std::string> error_boxes;
  std::unique_ptr<Program> program;
};

// The pay of the spin just drawn, on `lines` lines, by the rules' pay table.
std::int32_t Pay(const GameState& s, int lines) {
  std::int32_t total = 0;
  for (int n = 1; n <= lines; ++n) {
    const auto& c = kPayLines[n - 1].cells;
    const auto& sym = s.CellSymbol;
    if (sym[c[0]] == sym[c[1]] && sym[c[1]] == sym[c[2]]) total += kPayTable[sym[c[0]]];
  }
  return total;
}

// Whether the window shows, at (x, y), the 64 x 64 strip picture of symbol `symbol`.
bool ShowsSymbol(const plat::Bitmap& window, int x, int y, const plat::Bitmap& sheet, int symbol) {
  for (int dy = 0; dy < 64; ++dy) {
    for (int dx = 0; dx < 64; ++dx) {
      if (window.Get(x + dx, y + dy) != sheet.Get(dx, 64 * symbol + dy)) return false;
    }
  }
  return true;
}

TEST(RealGame, NewGameBetsAndASpinOnTheGamesOwnData) {
  RealDataGame g;
  Program& p = *g.program;
  TForm1& f = *p.Form1;
  GameState& s = p.State;
  qtui::ScreenProbe& probe = g.probe;
  std::int32_t won = -1;
  g.probe.After(0, [&] {
    // The intro plays in the first paint, then the title stands.
    ASSERT_TRUE(WaitUntil(
        probe, [&] { return s.FirstPaintDone == 1; }, 20000));
    probe.Choose(f.gamestart);
    ASSERT_TRUE(WaitUntil(probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }));
    EXPECT_EQ(s.HiScore, 1000);  // the starting score file's hi-score byte, merged

    for (int i = 0; i < 3; ++i) probe.Click(f.BitBtn2);
    EXPECT_EQ(s.Credits, 47);
    EXPECT_EQ(s.BetLines, 3);

    probe.Click(f.BitBtn3);  // returns when the whole spin has run
    won = Pay(s, 3);
    EXPECT_EQ(s.PayoutPending, won);
    EXPECT_EQ(s.BetLines, 0);
    // A big win's notice blinks over the middle row (on a busy machine it may already be
    // up): the cells are looked at while it is off.
    plat::Bitmap shown;
    for (int tries = 0; tries < 10; ++tries) {
      ASSERT_TRUE(WaitUntil(
          probe, [&] { return s.NoticeShown == 0; }, 2000));
      shown = probe.GrabClient(f);
      if (s.NoticeShown == 0) break;
    }
    for (int i = 0; i < 9; ++i) {
      EXPECT_TRUE(ShowsSymbol(shown, s.CellX[i], s.CellY[i], p.SheetBitmap(), s.CellSymbol[i]))
          << "cell " << i << " should show symbol " << s.CellSymbol[i];
    }

    // The count-out brings the win in and gives the buttons back.
    ASSERT_TRUE(g.CountOutEnds(won));
    EXPECT_EQ(s.Credits, 47 + won);
    EXPECT_EQ(s.HiScore, std::max(1000, 47 + won));
    EXPECT_FALSE(probe.Enabled(f.gamestart));
    f.Close();
  });
  g.EndAfter(240000);
  p.Run();

  EXPECT_GE(won, 0) << "the spin never ran";
  EXPECT_TRUE(g.error_boxes.empty());
}

// Without the sheet the game starts after its error box and plays on a black board, but
// as a game: the starting score file's hi-score byte merges into 1000 as at a normal
// start, a Save keeps that whole, and a spin on all eight lines pays as the rules say.
TEST(RealGame, AGameAfterASheetErrorKeepsTheHiScoreAndPays) {
  RealDataGame g("slot20.bmp");
  Program& p = *g.program;
  TForm1& f = *p.Form1;
  GameState& s = p.State;
  qtui::ScreenProbe& probe = g.probe;
  std::int32_t won = -1;
  g.probe.After(0, [&] {
    ASSERT_TRUE(WaitUntil(
        probe, [&] { return s.FirstPaintDone == 1; }, 20000));
    probe.Choose(f.gamestart);
    ASSERT_TRUE(WaitUntil(probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }));
    EXPECT_EQ(s.HiScore, 1000);
    probe.Choose(f.gamesave);
    const auto saved = testing_support::ReadBytes(g.dir.File("pts.dat"));
    ASSERT_EQ(saved.size(), 14u);
    EXPECT_EQ(saved[10] | saved[11] << 8 | saved[12] << 16 | saved[13] << 24, 1000)
        << "the saved hi-score";

    probe.Click(f.BitBtn1);  // MAXBET: all eight lines
    ASSERT_TRUE(
        WaitUntil(probe, [&] { return s.BetLines == 8 && f.Timer_maxbet.Interval() == 0; }));
    probe.Click(f.BitBtn3);
    won = Pay(s, 8);
    EXPECT_EQ(s.PayoutPending, won);
    ASSERT_TRUE(g.CountOutEnds(won));
    EXPECT_EQ(s.Credits, 42 + won);
    f.Close();
  });
  g.EndAfter(120000);
  p.Run();

  EXPECT_GE(won, 0) << "the spin never ran";
  EXPECT_EQ(g.error_boxes, std::vector<std::string>{"ﾌｧｲﾙ slot20.bmp は開けません."});
  EXPECT_EQ(s.PayTable, kPayTable);
}

}  // namespace
