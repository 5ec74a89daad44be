// Renders the game's main views headless on the real data files, as BMP pictures of the
// window's surface, to look at the drawing by eye (the buttons and labels are the
// backend's and do not appear). The game is played through its own handlers: New game,
// three BETs and a START whose draw pays a line of 7s, then the notices.
// Usage: presentation_render_views DATA_DIR OUT_DIR

#include <cstdio>
#include <optional>
#include <string>

#include "presentation/board.h"
#include "presentation/notices.h"
#include "rules/outcome.h"
#include "tests/presentation/presentation_checks.h"
#include "tests/support/test_files.h"

namespace {

std::string out_dir;

void Save(Program& p, const std::string& name) {
  testing_support::WriteBytes(out_dir + "/" + name + ".bmp",
                              testing_support::EncodeBmp24(p.Form1->Canvas));
  std::printf("%s\n", name.c_str());
}

// A time of day at which the next spin's draw puts three 7s on the middle row.
std::optional<std::uint32_t> SevensOnLineOne(const Program& p) {
  for (std::uint32_t ms = 9 * 3'600'000; ms < 86'400'000; ++ms) {
    GameState s = p.State;
    plat::RandomGenerator random = p.Random;
    RollOutcome(s, random, plat::TimeOfDay::FromMillisecondOfDay(ms));
    if (s.CellSymbol[3] == 7 && s.CellSymbol[4] == 7 && s.CellSymbol[5] == 7) return ms;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  out_dir = argv[2];
  sim::SimBackend sim(argv[1]);
  Program p(sim);
  if (!sim.error_boxes.empty()) {
    std::fprintf(stderr, "%s\n", sim.error_boxes.front().text.c_str());
    return 1;
  }
  GameState& s = p.State;
  TForm1& form = *p.Form1;

  // The intro, half-way through its zoom and at its end.
  int waits = 0;
  sim.OnIdleStep = [&] {
    if (++waits == 15) Save(p, "01_intro_zoom");
  };
  p.Run();
  sim.OnIdleStep = nullptr;
  Save(p, "02_intro_title");

  sim.Choose(form.gamestart);
  Save(p, "03_board_new_game");
  sim.Advance(51 * 10);
  for (int bet = 0; bet < 3; ++bet) sim.Click(form.BitBtn2);
  Save(p, "04_board_three_lines_bet");

  // The spin: mid-roll, the corners at rest, and the outcome with the win being counted.
  const std::optional<std::uint32_t> when = SevensOnLineOne(p);
  if (!when) {
    std::fprintf(stderr, "no draw with 7s on line 1 found\n");
    return 1;
  }
  sim.SetTimeOfDay(plat::TimeOfDay::FromMillisecondOfDay(*when));
  sim.OnIdleStep = [&] {
    if (s.SpinFrame == 30) Save(p, "05_spin_mid_roll");
    if (s.SpinFrame == 200) Save(p, "06_spin_corners_at_rest");
  };
  sim.Click(form.BitBtn3);
  sim.OnIdleStep = nullptr;
  Save(p, "07_spin_over");
  // The first notice tick falls due during the spin and comes at once: the big win.
  sim.Advance(0);
  Save(p, "08_notice_big_win_during_count_out");
  // Later in the count-out: the chaser has moved on, the won line blinks.
  for (int t = 0; t < 40 && s.NoticeShown == 1; ++t) sim.Advance(10);
  while (s.NoticeShown == 0) sim.Advance(10);
  Save(p, "09_notice_big_win_later");

  // The other notices, with the state that calls for each.
  sim.Advance(200 * 155 + 1000);
  p.Form1->StopNoticeTimer();
  s.BonusMode = 1;
  s.BonusNoticeDelay = 0;
  p.Form1->StartNoticeTimer();
  sim.Advance(600);
  Save(p, "10_notice_bonus");
  sim.Advance(600);
  Save(p, "11_notice_bonus_off_phase");
  p.Form1->StopNoticeTimer();
  s.BonusMode = 0;
  s.Credits = 0;
  DrawScores(p.Form1->screen(), p.State);
  p.Form1->StartNoticeTimer();
  sim.Advance(600);
  Save(p, "12_notice_game_over");
  s.Credits = 123456;
  s.HiScore = 123456;
  DrawScores(p.Form1->screen(), p.State);
  Save(p, "13_counters_past_five_digits");
  return 0;
}
