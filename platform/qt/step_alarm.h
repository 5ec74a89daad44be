#pragma once
// Ends the idle step's wait on the event loop at an exact moment of the steady clock.
//
// A Qt timer counts whole milliseconds from when it is started, so it went off up to a
// millisecond before the tick the game waits for, and a second sleep covered the rest:
// two wake-ups a frame. A timer file of the kernel's, set to the very moment and watched
// by the event loop, wakes it once, on time.

#include <QSocketNotifier>
#include <chrono>
#include <memory>

namespace qtui {

class StepAlarm {
 public:
  StepAlarm();
  ~StepAlarm();
  StepAlarm(const StepAlarm&) = delete;
  StepAlarm& operator=(const StepAlarm&) = delete;

  // False where the kernel gave no timer file; the caller then waits its own way.
  bool Works() const { return fd_ >= 0; }
  // Wakes the event loop at `when` and keeps it awake until set again or disarmed; a
  // moment already past wakes it at once.
  void Arm(std::chrono::steady_clock::time_point when);
  void Disarm();

 private:
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qtui
