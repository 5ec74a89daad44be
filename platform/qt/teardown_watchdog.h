#pragma once
// The end of the program after its window has closed. On Wayland, Qt's teardown of the
// compositor connection can wait for ever on its own event thread (seen on a busy
// machine: the window gone, the process left behind for good). Nothing of the game is
// left to do by then: while an object of this class lives, a teardown that takes longer
// than the given time ends the process with exit code 0, as the close would have.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qtui {

class TeardownWatchdog {
 public:
  explicit TeardownWatchdog(std::chrono::milliseconds limit);
  ~TeardownWatchdog();
  TeardownWatchdog(const TeardownWatchdog&) = delete;
  TeardownWatchdog& operator=(const TeardownWatchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace qtui
