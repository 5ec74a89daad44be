#pragma once
// A one-line progress bar for long runs, redrawn in place on a terminal. It stays out
// of the way: nothing until the run has taken a moment (half a second), at most ten
// redraws a second, as wide as the terminal allows at each redraw, and the line is wiped
// when the run ends.

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace odds {

class ProgressBar {
 public:
  // Draws on `out` only if `enabled` (the caller checks that `out` is a terminal), and
  // only once the run has taken `show_after`.
  ProgressBar(std::uint64_t total, std::FILE* out, bool enabled,
              std::chrono::milliseconds show_after = std::chrono::milliseconds(500));
  ~ProgressBar() { Finish(); }
  void Update(std::uint64_t done);
  void Finish();

  // From now on Ctrl-C (SIGINT) ends a bar's line, so that the shell's prompt starts on
  // a line of its own, and ends the program with the exit status 130.
  static void EndLineOnInterrupt();

 private:
  using Clock = std::chrono::steady_clock;
  std::uint64_t total_;
  std::FILE* out_;
  bool enabled_;
  std::chrono::milliseconds show_after_;
  bool drawn_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_draw_{};
};

// The width of the terminal behind `out`, or 80 when it has none or will not say.
int TerminalColumns(std::FILE* out);

}  // namespace odds
