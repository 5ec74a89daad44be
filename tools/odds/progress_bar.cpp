#include "tools/odds/progress_bar.h"

namespace odds {

ProgressBar::ProgressBar(std::uint64_t total, std::FILE* out, bool enabled,
                         std::chrono::milliseconds show_after)
    : total_(total), out_(out), enabled_(enabled), show_after_(show_after) {}

void ProgressBar::Update(std::uint64_t done) {
  if (!enabled_ || total_ == 0) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < show_after_ || now - last_draw_ < std::chrono::milliseconds(100)) return;
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  last_draw_ = now;
  constexpr int kWidth = 30;
  const double part = static_cast<double>(done) / total_;
  const int filled = static_cast<int>(part * kWidth);
  char bar[kWidth + 1];
  for (int i = 0; i < kWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kWidth] = '\0';
  const double rate = done / elapsed;
  const double left = rate > 0 ? (total_ - done) / rate : 0;
  std::fprintf(out_, "\r[%s] %3d %%  %.1f M spins/s  %.0f s left\033[K", bar,
               static_cast<int>(part * 100), rate / 1e6, left);
  std::fflush(out_);
  drawn_ = true;
}

void ProgressBar::Finish() {
  if (!drawn_) return;
  std::fprintf(out_, "\r\033[K");
  std::fflush(out_);
  drawn_ = false;
}

}  // namespace odds
