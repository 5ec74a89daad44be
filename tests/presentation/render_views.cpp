// Renders the game's main views headless on the real data files, as BMP pictures of the
// window's surface, to look at the drawing by eye (the buttons and labels are the
// backend's and do not appear). Usage: presentation_render_views DATA_DIR OUT_DIR

#include <cstdio>
#include <string>

#include "presentation/board.h"
#include "presentation/notices.h"
#include "presentation/reels.h"
#include "presentation/screen.h"
#include "tests/presentation/presentation_rig.h"
#include "tests/support/test_files.h"

namespace {

std::string out_dir;

void Save(Program& p, const std::string& name) {
  testing_support::WriteBytes(out_dir + "/" + name + ".bmp",
                              testing_support::EncodeBmp24(p.Form1->Canvas));
  std::printf("%s\n", name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  out_dir = argv[2];
  presentation_test::WatchedSim sim(argv[1]);
  Program p(sim);
  if (!sim.error_boxes.empty()) {
    std::fprintf(stderr, "%s\n", sim.error_boxes.front().text.c_str());
    return 1;
  }
  GameState& s = p.State;
  TForm1& form = *p.Form1;

  // The intro, sampled half-way through its zoom and at its end.
  int waits = 0;
  sim.on_idle = [&] {
    if (++waits == 15) Save(p, "01_intro_zoom");
  };
  p.Run();
  sim.on_idle = nullptr;
  Save(p, "02_intro_title");

  // New game's board, then three lines bet.
  SetupBoard(p);
  DrawCells(p);
  SnapshotScreen(p);
  Save(p, "03_board_new_game");
  s.Credits = 47;
  for (int line = 1; line <= 3; ++line) DrawLineMarker(p, 1, line);
  s.BetLines = 3;
  DrawScores(p);
  Save(p, "04_board_three_lines_bet");

  // A spin: mid-roll, a symbol 7 bounced up over the plate rows, and at rest.
  DrawLamps(p, 0, 0);
  StartSpin(p);
  s.CellSymbol = {7, 7, 7, 3, 5, 1, 2, 6, 4};
  s.SpinFrame = 0;
  s.LampStep = 0;
  // Cell 0 (from symbol 1 to 7) stops in frame 64: frame 70 shows it 10 rows up.
  sim.on_idle = [&] {
    if (s.SpinFrame == 30) Save(p, "05_spin_mid_roll");
    if (s.SpinFrame == 70) Save(p, "06_spin_bounce_of_seven");
    if (s.SpinFrame == 200) Save(p, "07_spin_corners_stopped");
  };
  SpinLoop(p);
  sim.on_idle = nullptr;
  Save(p, "08_spin_at_rest");
  SnapshotScreen(p);

  // The notices, each in its on phase, with the state that calls for it.
  StopNoticeTimer(p);
  s.FanfareKind = 3;
  s.PayoutPending = 200;
  form.Timer_lamp.SetInterval(60);
  StartNoticeTimer(p);
  sim.Advance(600);
  Save(p, "09_notice_big_win_with_chaser");
  form.Timer_lamp.SetInterval(0);
  StopNoticeTimer(p);
  s.FanfareKind = 0;
  s.PayoutPending = 0;
  s.BonusMode = 1;
  s.BonusNoticeDelay = 0;
  StartNoticeTimer(p);
  sim.Advance(600);
  Save(p, "10_notice_bonus");
  sim.Advance(600);
  Save(p, "11_notice_bonus_off_phase");
  StopNoticeTimer(p);
  s.BonusMode = 0;
  s.Credits = 0;
  s.BetLines = 0;
  DrawScores(p);
  StartNoticeTimer(p);
  sim.Advance(600);
  Save(p, "12_notice_game_over");
  s.Credits = 123456;
  s.HiScore = 123456;
  DrawScores(p);
  Save(p, "13_counters_past_five_digits");
  return 0;
}
