#pragma once
// TStopWatch: measures elapsed milliseconds on the platform's 32-bit millisecond
// counter. It never waits by itself: a caller Starts it and polls Elapsed. The
// difference is taken modulo 2^32, so a wait across the counter's wrap reads true.

#include <cstdint>

#include "platform/backend.h"
#include "platform/component.h"
#include "platform/controls.h"

class TStopWatch : public plat::TComponent {
 public:
  TStopWatch(plat::TComponent* owner, plat::Backend& clock);

  // Restarts the count at 0 and runs from now on. The clock is read last.
  void Start();
  // Milliseconds since Start (signed 32-bit, modular); StoppedElapsed before any Start.
  std::int32_t Elapsed() const;

  std::uint32_t StartTime = 0;
  std::int32_t StoppedElapsed = 0;
  std::int32_t ElapsedOffset = 0;
  plat::TLabel* DisplayLabel = nullptr;  // not owned; forgotten when the label goes away
  bool Running = false;

 protected:
  void Notification(plat::TComponent* component, plat::TOperation operation) override;

 private:
  plat::Backend& clock_;
};

// The busy wait every caller of the stopwatch uses: Start, then poll Elapsed until it
// reaches `limit_ms`. Between polls the platform's idle step runs, which hands no event
// to the game (so nothing of the game runs during the wait, as with a plain busy loop)
// but lets the real backend sleep and keep the window alive.
void WaitMilliseconds(TStopWatch& watch, plat::Backend& platform, std::int32_t limit_ms);
// The same wait on a stopwatch that the caller has already started.
void WaitUntilElapsed(TStopWatch& watch, plat::Backend& platform, std::int32_t limit_ms);
