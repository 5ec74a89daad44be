#pragma once
// What the kernel counts for a process, read from /proc: the processor time of all its
// threads and how often they went to sleep and woke again (their context switches).
// Two readings some time apart give its processor share and its wake-ups a second.

#include <sys/types.h>
#include <string>

namespace bench {

struct ProcessCounters {
  double cpu_ms = 0;
  long switches = 0;  // voluntary ones (a sleep ended by a wake-up), summed over the threads
  bool ok = false;
};

// 0 reads this process.
ProcessCounters ReadProcessCounters(pid_t pid = 0);

// One watched process: a name for the figures and its pid.
struct Watched {
  std::string name;
  pid_t pid = 0;
};

}  // namespace bench
