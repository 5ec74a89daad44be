/*
 * A separate thread posts time-stamped events to an object of the constructing thread, whose event
 * loop stamps them again on delivery, so the gap between the stamps is how long that loop kept a
 * ping waiting.
 */
#include "tests/real_liveness/ping_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <atomic>
#include <chrono>
#include <thread>

namespace liveness {

namespace {

const QEvent::Type kPingType = static_cast<QEvent::Type>(QEvent::registerEventType());

class PingEvent : public QEvent {
 public:
  explicit PingEvent(double posted_ms) : QEvent(kPingType), posted_ms(posted_ms) {}
  const double posted_ms;
};

// Lives in the user-interface thread: its events are handled by that thread's loop.
class Answerer : public QObject {
 public:
  // Filled and read without a lock, so AnsweredBetween must be called on the thread that runs the
  // loop.
  std::vector<Ping> answered;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != kPingType) return QObject::event(e);
    answered.push_back(Ping{static_cast<PingEvent*>(e)->posted_ms, NowMs()});
    return true;
  }
};

}  // namespace

double NowMs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 1e6;
}

struct PingProbe::Impl {
  Answerer answerer;
  std::atomic<bool> stop{false};
  std::atomic<int> posted{0};
  std::thread pinger;
};

PingProbe::PingProbe(int period_ms) : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.pinger = std::thread([&impl, period_ms] {
    auto next = std::chrono::steady_clock::now();
    while (!impl.stop.load()) {
      // Stepping the deadline, not the current time, keeps lateness from adding up: at a period of
      // 50, waking at 160 for the deadline 50 posts three pings in a row.
      next += std::chrono::milliseconds(period_ms);
      std::this_thread::sleep_until(next);
      if (impl.stop.load()) break;
      // Thread-safe: the event joins the answerer's thread's queue.
      QCoreApplication::postEvent(&impl.answerer, new PingEvent(NowMs()));
      impl.posted.fetch_add(1);
    }
  });
}

PingProbe::~PingProbe() {
  impl_->stop.store(true);
  // Joined before impl_ goes, since the thread still uses the answerer and the flags; this can
  // take up to a period.
  impl_->pinger.join();
  // The answerer's pending pings go with it.
}

std::vector<Ping> PingProbe::AnsweredBetween(double from_ms, double to_ms) const {
  std::vector<Ping> pings;
  for (const Ping& p : impl_->answerer.answered) {
    // Chosen by posting time, so a ping answered after to_ms still counts, with its whole delay.
    if (p.posted_ms >= from_ms && p.posted_ms <= to_ms) pings.push_back(p);
  }
  return pings;
}

int PingProbe::Posted() const {
  return impl_->posted.load();
}

}  // namespace liveness
