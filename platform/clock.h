#pragma once
// Time as the game reads it: a 32-bit millisecond counter that advances with wall time
// and wraps after 2^32 - 1 (about 49.7 days), and the UTC time of day to the
// millisecond, from which the random generator is re-seeded.

#include <cstdint>

namespace plat {

inline constexpr std::uint32_t kMillisecondsPerDay = 86'400'000u;

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Milliseconds since midnight.
  std::uint32_t MillisecondOfDay() const {
    return static_cast<std::uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
  }
  static TimeOfDay FromMillisecondOfDay(std::uint32_t ms) {
    ms %= kMillisecondsPerDay;
    return TimeOfDay{static_cast<int>(ms / 3'600'000u), static_cast<int>(ms / 60'000u % 60),
                     static_cast<int>(ms / 1000u % 60), static_cast<int>(ms % 1000u)};
  }
};

}  // namespace plat
