#include "platform/qt/step_alarm.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <glib-unix.h>
#include <glib.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace qtui {

namespace {

gboolean TimerFileReady(gint, GIOCondition, gpointer alarm) {
  static_cast<StepAlarm*>(alarm)->WentOff();
  return G_SOURCE_CONTINUE;
}

}  // namespace

StepAlarm::StepAlarm() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) return;
  // Nothing is read from the file: setting the timer again, or turning it off, clears
  // the kernel's count of expiries, and with it the readiness.
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  // Qt runs the main thread's GLib loop on GLib's default context.
  if (dispatcher && dispatcher->inherits("QEventDispatcherGlib")) {
    source_ = g_unix_fd_source_new(fd_, G_IO_IN);
    g_source_set_callback(source_, G_SOURCE_FUNC(TimerFileReady), this, nullptr);
    // GLib takes a source that may not recurse out of the poll while it runs and puts
    // it back after, waking the loop each time (two writes, a read and a second poll a
    // frame); its callback runs no event loop, so it may.
    g_source_set_can_recurse(source_, TRUE);
    g_source_attach(source_, g_main_context_default());
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { WentOff(); });
}

StepAlarm::~StepAlarm() {
  if (source_) {
    g_source_destroy(source_);
    g_source_unref(source_);
  }
  notifier_.reset();
  if (fd_ >= 0) close(fd_);
}

void StepAlarm::WentOff() {
  if (!in_step_ || QThread::currentThread()->loopLevel() != step_loop_level_) Disarm();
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
