#pragma once
// A stand-in for the window system's "are you still there?" ping: a thread of its own
// posts a ping event to the user-interface thread's event loop at a steady pace, and
// the user-interface thread notes when each one was answered. A program whose event loop
// keeps running answers every ping within a few milliseconds; one stuck in a busy loop
// answers none until the loop ends, which is when a desktop flags a window as not
// responding. This header names no Qt type, so the tests that use it include none.

#include <memory>
#include <vector>

namespace liveness {

// Milliseconds on the steady clock, the clock the pings are stamped with.
double NowMs();

struct Ping {
  double posted_ms = 0;
  double answered_ms = 0;
  double DelayMs() const { return answered_ms - posted_ms; }
};

class PingProbe {
 public:
  // Starts pinging the calling thread (which runs the Qt event loop; the application
  // object must exist) every `period_ms`.
  explicit PingProbe(int period_ms);
  // Stops the pinging thread; pings not answered by then are dropped.
  ~PingProbe();
  PingProbe(const PingProbe&) = delete;
  PingProbe& operator=(const PingProbe&) = delete;

  // The answered pings that were posted from `from_ms` to `to_ms`, and how many pings
  // were posted in all.
  std::vector<Ping> AnsweredBetween(double from_ms, double to_ms) const;
  int Posted() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace liveness
