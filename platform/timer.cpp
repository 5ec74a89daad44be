/*
 * Keeps a timer's due times on a fixed grid and the timer registered with its dispatcher for as
 * long as it lives.
 */
#include "platform/timer.h"

#include "platform/dispatcher.h"

namespace plat {

TTimer::TTimer(TComponent* owner, std::string name, Dispatcher& dispatcher)
    : TComponent(owner), dispatcher_(dispatcher) {
  Name = std::move(name);
  dispatcher_.AddTimer(this);
}

TTimer::~TTimer() {
  dispatcher_.RemoveTimer(this);
}

void TTimer::SetInterval(std::uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (ms == 0) return;
  started_at_ = dispatcher_.Now();
  next_due_ = started_at_ + ms;
  sequence_ = dispatcher_.NextSequence();
  dispatcher_.TimersChanged();
}

void TTimer::Delivered(std::int64_t now) {
  if (interval_ == 0) return;
  // Started at 1000 with interval 100, a tick delivered at 1250 gives 3 periods and is next due at
  // 1300; one delivered at exactly 1200 gives 1300 too.
  const std::int64_t periods = (now - started_at_) / interval_ + 1;
  next_due_ = started_at_ + periods * interval_;
}

}  // namespace plat
