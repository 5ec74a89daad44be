#include "platform/dispatcher.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/timer.h"

namespace plat {

Dispatcher::Dispatcher(Backend& backend) : backend_(backend) {}

std::int64_t Dispatcher::Now() const {
  return backend_.NowMs();
}

void Dispatcher::Run(const TNotifyEvent& handler) {
  if (!handler) return;
  ++depth_;
  try {
    handler();
  } catch (const ProgramClosing&) {
    --depth_;
    // A handler nested in this one (a repaint it asked for) ends with it.
    if (depth_ > modal_depth_) throw;
    backend_.HandlerEnded();
    return;
  } catch (const std::exception& e) {
    if (on_exception_) on_exception_(e);
  }
  --depth_;
  if (depth_ == modal_depth_) backend_.HandlerEnded();
}

void Dispatcher::EndWaitIfClosing() const {
  if (!InHandler() || finish_before_closing_ > 0) return;
  if (close_pending_ || closed_) throw ProgramClosing{};
}

TTimer* Dispatcher::EarliestRunning() const {
  TTimer* best = nullptr;
  for (TTimer* t : timers_) {
    if (!t->Running()) continue;
    if (!best || t->NextDue() < best->NextDue() ||
        (t->NextDue() == best->NextDue() && t->Sequence() < best->Sequence())) {
      best = t;
    }
  }
  return best;
}

std::optional<std::int64_t> Dispatcher::NextTimerDue() const {
  const TTimer* t = EarliestRunning();
  if (!t) return std::nullopt;
  return t->NextDue();
}

bool Dispatcher::DeliverDueTimer(std::int64_t now) {
  if (!CanDeliver()) return false;
  TTimer* t = EarliestRunning();
  if (!t || t->NextDue() > now) return false;
  // The next tick is placed before the handler runs, so a handler that sets a new
  // interval starts the new period from its own moment.
  t->Delivered(now);
  Run(t->OnTimer);
  return true;
}

void Dispatcher::AddTimer(TTimer* timer) {
  timers_.push_back(timer);
}

void Dispatcher::RemoveTimer(TTimer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Dispatcher::TimersChanged() {
  backend_.TimersChanged();
}

}  // namespace plat
