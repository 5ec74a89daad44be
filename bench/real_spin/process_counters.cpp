/*
 * Reads two things from /proc: the counters of a process, summed thread by thread, and the shared
 * segments it has in common with this one. The counters are running totals, so a caller subtracts
 * two readings. Nothing is kept between calls.
 */
#include "bench/real_spin/process_counters.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace bench {

namespace {

long SwitchesOfThread(const std::filesystem::path& status) {
  std::ifstream in(status);
  long total = 0;
  for (std::string line; std::getline(in, line);) {
    // The match must be at the line's start, since "nonvoluntary_ctxt_switches:" contains the same
    // text.
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
      total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  return total;
}

// The inodes of the shared-memory segments of at least `bytes` that a process maps.
std::set<std::string> SharedSegments(const std::string& maps_path, long bytes) {
  std::set<std::string> inodes;
  std::ifstream maps(maps_path);
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, name;
    fields >> range >> perms >> offset >> device >> inode;
    std::getline(fields, name);
    // The fourth permission letter is 's' for a shared mapping and 'p' for a private one.
    if (perms.size() < 4 || perms[3] != 's') continue;
    if (name.find("memfd:") == std::string::npos && name.find("SYSV") == std::string::npos)
      continue;
    const auto dash = range.find('-');
    const unsigned long from = std::stoul(range.substr(0, dash), nullptr, 16);
    const unsigned long to = std::stoul(range.substr(dash + 1), nullptr, 16);
    // The range 1000-3000 is hexadecimal and spans 8192 bytes. An inode number is unique only
    // within its device, so the key joins both.
    if (static_cast<long>(to - from) >= bytes) inodes.insert(device + ":" + inode);
  }
  return inodes;
}

}  // namespace

bool SharesMemoryWith(pid_t other, long bytes) {
  const auto mine = SharedSegments("/proc/self/maps", bytes);
  for (const std::string& inode :
       SharedSegments("/proc/" + std::to_string(other) + "/maps", bytes)) {
    if (mine.count(inode)) return true;
  }
  return false;
}

ProcessCounters ReadProcessCounters(pid_t pid) {
  const std::filesystem::path dir =
      pid == 0 ? std::string("/proc/self") : "/proc/" + std::to_string(pid);
  ProcessCounters c;
  std::error_code error;
  // If the task directory cannot be opened, the loop runs zero times and the result has zero
  // counts with ok false.
  for (const auto& task : std::filesystem::directory_iterator(dir / "task", error)) {
    c.switches += SwitchesOfThread(task.path() / "status");
    // Nanoseconds on a processor, to the nanosecond (the tick counts of "stat" are
    // hundredths of a second, too coarse for a process at rest).
    std::ifstream schedstat(task.path() / "schedstat");
    double on_cpu_ns = 0;
    // A thread gone since the listing yields no number and adds nothing.
    if (schedstat >> on_cpu_ns) c.cpu_ms += on_cpu_ns / 1e6;
  }
  c.ok = !error;
  return c;
}

}  // namespace bench
