/*
 * A thread sleeps on done_changed_ until the destructor sets done_ or the limit runs out.
 */
#include "platform/qt/teardown_watchdog.h"

#include <cstdlib>

namespace qtui {

TeardownWatchdog::TeardownWatchdog(std::chrono::milliseconds limit)
    : thread_([this, limit] {
        std::unique_lock lock(mutex_);
        // _Exit runs no destructors or atexit handlers, so none can block the exit.
        if (!done_changed_.wait_for(lock, limit, [this] { return done_; })) std::_Exit(0);
      }) {}

TeardownWatchdog::~TeardownWatchdog() {
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  done_changed_.notify_one();
  thread_.join();
}

}  // namespace qtui
