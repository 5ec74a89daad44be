#pragma once
// The real backend as the spin benchmark sees it: every call goes on to the real one,
// with three differences that the measurement needs.
//
//  - The time of day is fixed, so the outcome draw re-seeds alike in every run and the
//    spin is the same spin, frame for frame.
//  - The wait can be made a literal busy wait: the idle step returns at once, without
//    sleeping or running the event loop, so the stopwatch is polled flat out, as a
//    plain polling loop would. This is the yardstick the real idle step is held to.
//  - While recording, every read of the millisecond counter is noted against the frame
//    the spin is in: the first read of a frame's wait is the stopwatch's Start, the last
//    is the reading that ended the wait, so the frame's work began right after it.

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "rules/game_state.h"

namespace bench {

// One frame's wait, as the counter reads it: steady-clock nanoseconds and counter values
// of its first and last reads.
struct FrameWait {
  std::int64_t began_ns = -1;
  std::int64_t ended_ns = -1;
  std::uint32_t began_tick = 0;
  std::uint32_t ended_tick = 0;
};

class SpinBackend final : public plat::Backend {
 public:
  SpinBackend(plat::Backend& real, plat::TimeOfDay time_of_day);

  void SetLiteralBusyWait(bool on) { literal_busy_wait_ = on; }
  // Notes the counter reads against `state.SpinFrame` until StopRecording.
  void StartRecording(const GameState& state);
  void StopRecording() { recording_ = nullptr; }
  // Index k holds the wait that came before frame k + 1.
  const std::vector<FrameWait>& Waits() const { return waits_; }
  // Sounds played while recording, and how many of them were synchronous.
  int SoundsPlayed() const { return sounds_; }
  int SynchronousSounds() const { return synchronous_sounds_; }
  // Idle steps taken while recording (the literal busy wait counts its polls too).
  long IdleSteps() const { return idle_steps_; }

  void Attach(plat::TApplication& application) override { real_.Attach(application); }
  std::int64_t NowMs() override { return real_.NowMs(); }
  std::uint32_t TickCount() override;
  plat::TimeOfDay UtcTimeOfDay() override { return time_of_day_; }
  void IdleStep(std::uint32_t max_sleep_ms) override;
  plat::FrameExtents Frame(const plat::TForm& form) override { return real_.Frame(form); }
  void HandlerEnded() override { real_.HandlerEnded(); }
  void TimersChanged() override { real_.TimersChanged(); }
  void Invalidate(plat::TForm& form, const plat::Rect& area) override {
    real_.Invalidate(form, area);
  }
  void RepaintNow(plat::TForm& form) override { real_.RepaintNow(form); }
  void FormResized(plat::TForm& form) override { real_.FormResized(form); }
  void FormDestroyed(plat::TForm& form) override { real_.FormDestroyed(form); }
  void CloseForm(plat::TForm& form) override { real_.CloseForm(form); }
  void ShowModal(plat::TForm& dialog) override { real_.ShowModal(dialog); }
  void ShowErrorBox(const std::string& title, const plat::Message& message) override {
    real_.ShowErrorBox(title, message);
  }
  bool ShowHelp(const std::string& path, const std::string& title, int command, int data) override {
    return real_.ShowHelp(path, title, command, data);
  }
  void RunMessageLoop(plat::TForm& main_form) override { real_.RunMessageLoop(main_form); }
  bool PlaySound(const std::string& path, bool loop, bool async) override;
  std::string ResolvePath(const std::string& name) override { return real_.ResolvePath(name); }
  std::string ProgramPath() override { return real_.ProgramPath(); }

 private:
  plat::Backend& real_;
  const plat::TimeOfDay time_of_day_;
  bool literal_busy_wait_ = false;
  const GameState* recording_ = nullptr;
  std::vector<FrameWait> waits_;
  int sounds_ = 0;
  int synchronous_sounds_ = 0;
  long idle_steps_ = 0;
};

}  // namespace bench
