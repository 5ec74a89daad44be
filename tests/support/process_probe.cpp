/*
 * Reads the wall clock and the process's own memory figures afresh at each call.
 */
#include "tests/support/process_probe.h"

#include <time.h>

#include <cstdlib>
#include <fstream>

namespace testing_support {

double WallMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon keeps a field from matching a longer name that begins with it; strtol then skips
    // the blanks and stops before the unit.
    if (line.rfind(field + ":", 0) == 0)
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}

}  // namespace testing_support
