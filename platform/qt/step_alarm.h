#pragma once
// Ends the idle step's wait on the event loop at an exact moment of the steady clock.
//
// A Qt timer counts whole milliseconds from when it is started, so it went off up to a
// millisecond before the tick the game waits for, and a second sleep covered the rest:
// two wake-ups a frame. A timer file of the kernel's, set to the very moment and watched
// by the event loop, wakes it once, on time. On the GLib event loop (Qt's usual one) the
// file is one of its own sources, whose wake-up runs no Qt event through the
// application's filters, as a socket notifier's does.

#include <QSocketNotifier>
#include <chrono>
#include <memory>

typedef struct _GSource GSource;

namespace qtui {

class StepAlarm {
 public:
  StepAlarm();
  ~StepAlarm();
  StepAlarm(const StepAlarm&) = delete;
  StepAlarm& operator=(const StepAlarm&) = delete;

  // False where the kernel gave no timer file; the caller then waits its own way.
  bool Works() const { return fd_ >= 0; }
  // Wakes the event loop at `when` and keeps it awake until set again; a moment already
  // past wakes it at once.
  void Arm(std::chrono::steady_clock::time_point when);
  // The step is over. An alarm that has gone off is left for the next step to set
  // again (a spin's next frame comes a moment later); should the event loop come to it
  // first, it is turned off then.
  void Release() { in_step_ = false; }

  // The event loop found the timer gone off: in a step, that ends its wait, and the
  // step then looks at the clock. Outside a step, or in a loop run inside it (a modal
  // one), nobody waits for it: it is turned off, or the event loop would be woken for it
  // again and again.
  void WentOff();

 private:
  void Disarm();

  int fd_ = -1;
  bool in_step_ = false;
  int step_loop_level_ = 0;                    // the event loop the step runs in
  GSource* source_ = nullptr;                  // on the GLib event loop
  std::unique_ptr<QSocketNotifier> notifier_;  // on any other
};

}  // namespace qtui
