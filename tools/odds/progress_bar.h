#pragma once
// A one-line progress bar for long runs, redrawn in place on a terminal. It stays out
// of the way: nothing until the run has taken a moment (half a second), at most ten
// redraws a second, and the line is wiped when the run ends.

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

}  // namespace odds
