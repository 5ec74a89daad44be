// The end of the program once its window has closed: a teardown that hangs (as Qt's
// Wayland connection can) still ends the process, with the close's exit code 0; one
// that finishes in time is left alone.
#include "platform/qt/teardown_watchdog.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs `teardown` under a watchdog of `limit` in a child process; the child's exit code,
// or -1 if it did not exit normally.
template <typename Teardown>
int ExitCodeOf(std::chrono::milliseconds limit, Teardown teardown) {
  const pid_t child = fork();
  if (child == 0) {
    {
      qtui::TeardownWatchdog watchdog(limit);
      teardown();
    }
    _exit(7);  // the teardown ended by itself
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(TeardownWatchdog, EndsAHangingTeardownWithExitCodeZero) {
  EXPECT_EQ(ExitCodeOf(50ms, [] { std::this_thread::sleep_for(60s); }), 0);
}

TEST(TeardownWatchdog, LeavesATeardownThatEndsInTimeAlone) {
  EXPECT_EQ(ExitCodeOf(10s, [] {}), 7);
}

}  // namespace
