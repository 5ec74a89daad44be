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

// Whether this process and `other` both map one shared-memory segment (a memfd or a
// System V segment) of at least `bytes`: how an X server and its client share a
// window's pixels without sending them through the socket.
bool SharesMemoryWith(pid_t other, long bytes);

// One watched process: a name for the figures and its pid.
struct Watched {
  std::string name;
  pid_t pid = 0;
};

}  // namespace bench
