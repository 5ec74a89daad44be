/*
 * Times waits by polling: Start stores a counter reading, Elapsed subtracts it from a fresh one,
 * and the wait loops on that until the limit.
 */
#include "components/Stopw.h"

TStopWatch::TStopWatch(plat::TComponent* owner, plat::Backend& clock)
    : plat::TComponent(owner), clock_(clock) {}

void TStopWatch::Start() {
  StoppedElapsed = 0;
  ElapsedOffset = 0;
  Running = true;
  StartTime = clock_.TickCount();
}

std::int32_t TStopWatch::Elapsed() const {
  if (!Running) return StoppedElapsed;
  // Unsigned arithmetic carries the count across the wrap: a start of 0xFFFFFFF0 and a reading of
  // 0x10 give 32.
  const std::uint32_t diff =
      clock_.TickCount() - StartTime + static_cast<std::uint32_t>(ElapsedOffset);
  return static_cast<std::int32_t>(diff);
}

void TStopWatch::Notification(plat::TComponent* component, plat::TOperation operation) {
  if (operation == plat::TOperation::opRemove && component == DisplayLabel) {
    DisplayLabel = nullptr;
  }
}

// The watch must be running, since a stopped one reports a constant that may never reach the
// limit.
void WaitUntilElapsed(TStopWatch& watch, plat::Backend& platform, std::int32_t limit_ms) {
  for (std::int32_t elapsed = watch.Elapsed(); elapsed < limit_ms; elapsed = watch.Elapsed()) {
    // Sleeping no longer than the time still to go keeps the wait's end on time.
    const std::int64_t remaining = static_cast<std::int64_t>(limit_ms) - elapsed;
    platform.IdleStep(static_cast<std::uint32_t>(remaining));
  }
}

void WaitMilliseconds(TStopWatch& watch, plat::Backend& platform, std::int32_t limit_ms) {
  watch.Start();
  WaitUntilElapsed(watch, platform, limit_ms);
}
