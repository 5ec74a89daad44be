#pragma once
// The game's pseudo-random generator: a 32-bit linear congruential generator whose
// seed is 0 when the program starts. random(n) steps the seed and scales it to 0..n-1;
// re-seeding takes the millisecond of the UTC day. The draws made before the first
// re-seed are therefore the same at every start.

#include <cstdint>

#include "platform/clock.h"

namespace plat {

class RandomGenerator {
 public:
  // Steps the seed, then scales it to n: a value from 0 to n - 1 (0 when n is 0 or less).
  std::int32_t Random(std::int32_t n) {
    RandSeed = Step(RandSeed);
    if (n <= 0) return 0;
    return Scaled(RandSeed, n);
  }

  // seed := seed * kMultiplier + kIncrement (mod 2^32).
  static constexpr std::uint32_t kMultiplier = 134775813u;
  static constexpr std::uint32_t kIncrement = 1u;
  static constexpr std::uint32_t Step(std::uint32_t seed) {
    return seed * kMultiplier + kIncrement;
  }
  // What random(n) gives for a stepped seed, n above 0: the high 32 bits of the 64-bit
  // product seed * n.
  static constexpr std::int32_t Scaled(std::uint32_t seed, std::int32_t n) {
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(seed) * static_cast<std::uint64_t>(n)) >> 32);
  }

  // Re-seeds from a time of day: ((hour * 60 + minute) * 60 + second) * 1000 + ms.
  void Randomize(const TimeOfDay& t) { RandSeed = t.MillisecondOfDay(); }

  std::uint32_t RandSeed = 0;
};

}  // namespace plat
