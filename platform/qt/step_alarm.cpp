#include "platform/qt/step_alarm.h"

#include <QThread>

#include <sys/timerfd.h>
#include <unistd.h>

namespace qtui {

StepAlarm::StepAlarm() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) return;
  // In a step its activation is itself the event that ends the event loop's wait: the
  // step then looks at the clock. Nothing is read: setting the timer again, or turning
  // it off, clears the kernel's count of expiries, and with it the readiness.
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  // Outside a step, or in a loop run inside it (a modal one), nobody waits for it: it is
  // turned off, or the event loop would be woken for it again and again.
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    if (!in_step_ || QThread::currentThread()->loopLevel() != step_loop_level_) Disarm();
  });
}

StepAlarm::~StepAlarm() {
  notifier_.reset();
  if (fd_ >= 0) close(fd_);
}

void StepAlarm::Arm(std::chrono::steady_clock::time_point when) {
  if (fd_ < 0) return;
  using namespace std::chrono;
  // The steady clock is the monotonic clock, counted from the same origin.
  const auto ns = duration_cast<nanoseconds>(when.time_since_epoch()).count();
  itimerspec moment{};
  moment.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
  moment.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  // A zero value would disarm it: a moment at the clock's very origin is long past.
  if (moment.it_value.tv_sec == 0 && moment.it_value.tv_nsec == 0) moment.it_value.tv_nsec = 1;
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &moment, nullptr);
  in_step_ = true;
  step_loop_level_ = QThread::currentThread()->loopLevel();
}

void StepAlarm::Disarm() {
  if (fd_ < 0) return;
  const itimerspec off{};
  timerfd_settime(fd_, 0, &off, nullptr);
}

}  // namespace qtui
