#include "bench/real_spin/process_counters.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bench {

namespace {

long SwitchesOfThread(const std::filesystem::path& status) {
  std::ifstream in(status);
  long total = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
      total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  return total;
}

}  // namespace

ProcessCounters ReadProcessCounters(pid_t pid) {
  const std::filesystem::path dir =
      pid == 0 ? std::string("/proc/self") : "/proc/" + std::to_string(pid);
  ProcessCounters c;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(dir / "task", error)) {
    c.switches += SwitchesOfThread(task.path() / "status");
    // Nanoseconds on a processor, to the nanosecond (the tick counts of "stat" are
    // hundredths of a second, too coarse for a process at rest).
    std::ifstream schedstat(task.path() / "schedstat");
    double on_cpu_ns = 0;
    if (schedstat >> on_cpu_ns) c.cpu_ms += on_cpu_ns / 1e6;
  }
  c.ok = !error;
  return c;
}

}  // namespace bench
