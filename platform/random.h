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
  // seed := seed * 134775813 + 1 (mod 2^32); the result is the high 32 bits of the
  // 64-bit product seed * n: a value from 0 to n - 1 (0 when n is 0 or less).
  std::int32_t Random(std::int32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint64_t>(n)) >> 32);
  }

  // Re-seeds from a time of day: ((hour * 60 + minute) * 60 + second) * 1000 + ms.
  void Randomize(const TimeOfDay& t) { RandSeed = t.MillisecondOfDay(); }

  std::uint32_t RandSeed = 0;
};

}  // namespace plat
