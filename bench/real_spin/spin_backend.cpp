/*
 * Passes calls on to the real backend while keeping a record of one spin's waits. StartRecording
 * clears the old record and keeps a pointer to the state, so that state must stay alive until
 * StopRecording.
 */
#include "bench/real_spin/spin_backend.h"

#include <chrono>

namespace bench {

namespace {

std::int64_t SteadyNs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// Room for the longest spin with plenty to spare; reserved up front so that recording
// allocates nothing while the spin runs.
constexpr std::size_t kMaxFrames = 1024;

}  // namespace

SpinBackend::SpinBackend(plat::Backend& real, plat::TimeOfDay time_of_day)
    : real_(real), time_of_day_(time_of_day) {
  waits_.reserve(kMaxFrames);
}

void SpinBackend::StartRecording(const GameState& state) {
  waits_.clear();
  sounds_ = 0;
  synchronous_sounds_ = 0;
  idle_steps_ = 0;
  recording_ = &state;
}

std::uint32_t SpinBackend::TickCount() {
  const std::uint32_t tick = real_.TickCount();
  if (!recording_) return tick;
  const std::int64_t now = SteadyNs();
  const auto frame = static_cast<std::size_t>(recording_->SpinFrame);
  // A negative SpinFrame would turn into a huge index in the cast, so this bound drops it too; the
  // caller still gets its tick.
  if (frame >= kMaxFrames) return tick;
  // A first read in frame 3 grows the list to 4 entries; frames skipped on the way keep began_ns
  // at -1, which marks a wait not yet read.
  if (waits_.size() <= frame) waits_.resize(frame + 1);
  FrameWait& wait = waits_[frame];
  if (wait.began_ns < 0) {
    wait.began_ns = now;
    wait.began_tick = tick;
  }
  wait.ended_ns = now;
  wait.ended_tick = tick;
  return tick;
}

void SpinBackend::IdleStep(std::uint32_t max_sleep_ms) {
  if (recording_) ++idle_steps_;
  if (literal_busy_wait_) return;
  real_.IdleStep(max_sleep_ms);
}

bool SpinBackend::PlaySound(const std::string& path, bool loop, bool async) {
  if (recording_) {
    ++sounds_;
    synchronous_sounds_ += !async && !loop;
  }
  return real_.PlaySound(path, loop, async);
}

}  // namespace bench
