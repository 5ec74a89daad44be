#pragma once
// A message-driven timer. It runs while its interval is not 0. Setting the interval it
// already has changes nothing; setting another non-zero value restarts its period, and
// 0 stops it. Ticks fall due on the grid of the period counted from the moment the
// interval was set; a tick delivered late does not move the grid. Ticks are delivered
// only between handlers (or inside a modal loop), never inside one, and ticks that fall
// due meanwhile collapse into one. Timers due at the same moment tick in the order their
// intervals were set.

#include <cstdint>

#include "platform/component.h"
#include "platform/controls.h"

namespace plat {

class Dispatcher;

class TTimer : public TComponent {
 public:
  TTimer(TComponent* owner, std::string name, Dispatcher& dispatcher);
  ~TTimer() override;

  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t ms);
  bool Enabled = true;
  TNotifyEvent OnTimer;

  // Bookkeeping for the dispatcher.
  bool Running() const { return Enabled && interval_ != 0 && OnTimer != nullptr; }
  std::int64_t StartedAt() const { return started_at_; }
  std::int64_t NextDue() const { return next_due_; }
  std::uint64_t Sequence() const { return sequence_; }
  // Moves the next tick to the first grid point after `now`.
  void Delivered(std::int64_t now);

 private:
  friend class Dispatcher;
  Dispatcher& dispatcher_;
  std::uint32_t interval_ = 0;
  std::int64_t started_at_ = 0;
  std::int64_t next_due_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace plat
