/*
 * Builds the progress text by working out percentage, speed and time left, then trying ever
 * shorter tails until a bar of acceptable width fits beside one. It keeps no state and does no
 * output.
 */
#include "tools/odds/progress_line.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace odds {

namespace {

constexpr int kWidestBar = 30;
constexpr int kNarrowestBar = 10;
constexpr int kFreeColumns = 3;

// The format must suit T, and text beyond 63 characters is cut.
template <typename T>
std::string Format(const char* format, T value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Bar(int width, double part) {
  // Rounds down, so the bar fills completely only at part = 1.
  const int filled = std::clamp(static_cast<int>(part * width), 0, width);
  // Built in place: gcc 12 at -O3 sees a false overlap in "[" + std::string(...).
  std::string bar;
  bar.reserve(static_cast<std::size_t>(width) + 2);
  bar += '[';
  bar.append(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(width - filled), '.');
  bar += ']';
  return bar;
}

}  // namespace

std::string ProgressLine(std::uint64_t done, std::uint64_t total, double elapsed_s, int columns) {
  // A total of 0 counts as finished. Capping done also keeps the unsigned subtraction below from
  // wrapping.
  const double part = total > 0 ? static_cast<double>(std::min(done, total)) / total : 1.0;
  const double rate = elapsed_s > 0 ? done / elapsed_s : 0;
  const double left = rate > 0 ? (total - std::min(done, total)) / rate : 0;
  const std::string percent = Format("%3d %%", static_cast<int>(part * 100));
  const std::string speed = Format("  %.1f M spins/s", rate / 1e6);
  const std::string time_left = Format("  %.0f s left", left);

  const int room = columns - kFreeColumns;
  // What follows the bar, from the fullest line to the barest.
  for (const std::string& tail :
       std::vector<std::string>{percent + speed + time_left, percent + time_left, percent}) {
    // The 3 covers the brackets and the space. With a 31-character tail, 50 columns leave 47 - 3 -
    // 31 = 13 for the bar; 46 leave 9, so the speed is dropped.
    const int bar = std::min(kWidestBar, room - 3 - static_cast<int>(tail.size()));
    if (bar >= kNarrowestBar) return Bar(bar, part) + " " + tail;
  }
  return static_cast<int>(percent.size()) <= room ? percent : std::string();
}

}  // namespace odds
