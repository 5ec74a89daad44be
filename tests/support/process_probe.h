#pragma once
// What the start-up probes and the spin benchmark read about their own process: the
// wall clock, which a launching shell's `date +%s%N` can be compared with, and the
// memory figures of /proc/self/status.

#include <string>

namespace testing_support {

// The wall clock (CLOCK_REALTIME) in milliseconds.
double WallMs();

// A field of /proc/self/status given in kB ("VmRSS", "VmHWM"); -1 when it is not there.
long StatusKb(const std::string& field);

}  // namespace testing_support
