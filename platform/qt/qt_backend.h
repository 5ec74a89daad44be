#pragma once
// The real backend: the game's windows on Qt 6 Widgets, its sounds on SDL2_mixer and
// time from the system's clocks. It keeps the promises of plat::Backend on a real event
// loop:
//
//  - every game event (click, menu command, timer tick, paint, close) is delivered
//    through the dispatcher, between handlers only, or inside a modal loop;
//  - a wait (the idle step) sleeps, keeps the screen up to date and answers the window
//    system, but hands the game nothing: user input for the game's windows that comes
//    meanwhile is held and delivered when the handler has ended;
//  - what the game drew reaches the screen at every idle step and at the end of every
//    handler, only the part that changed.
//
// The game's code never sees Qt or SDL: this header names neither.

#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sound_device.h"

namespace qtui {

class FormWindow;

class QtBackend final : public plat::Backend {
 public:
  // Makes the application's Qt object, which must exist before any window; the game's
  // sounds play on `sound`, which must outlive the backend. `argc` and `argv` are the
  // program's own; the game reads none.
  QtBackend(int& argc, char** argv, plat::SoundDevice& sound);
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  // For tests: error boxes go to `hook` instead of a message box on the screen.
  using ErrorBoxHook = std::function<void(const std::string& title, const std::string& text)>;
  void SetErrorBoxHook(ErrorBoxHook hook);

  // The translations are loaded, for the desktop's language, from beside the program
  // (platform/qt/translator_loader.h). For tests: loads them from `dir` instead, for the
  // locale variables as they are now; the windows made after this call show them.
  void UseTranslationsFrom(const std::string& dir);
  // The language the player reads: "ja" (the game's own texts), "en", "de", ...
  std::string Language() const;

  // --- Backend ----------------------------------------------------------------------
  void Attach(plat::TApplication& application) override;
  std::int64_t NowMs() override;
  std::uint32_t TickCount() override;
  plat::TimeOfDay UtcTimeOfDay() override;
  void IdleStep(std::uint32_t max_sleep_ms) override;
  plat::FrameExtents Frame(const plat::TForm& form) override;
  void HandlerEnded() override;
  void TimersChanged() override;
  void Invalidate(plat::TForm& form, const plat::Rect& area) override;
  void RepaintNow(plat::TForm& form) override;
  void FormResized(plat::TForm& form) override;
  void FormDestroyed(plat::TForm& form) override;
  void CloseForm(plat::TForm& form) override;
  void ShowModal(plat::TForm& dialog) override;
  void ShowErrorBox(const std::string& title, const plat::Message& message) override;
  bool ShowHelp(const std::string& path, const std::string& title, int command, int data) override;
  void WordsInPicture(plat::Bitmap& picture, const plat::Rect& band, int mask_offset,
                      const std::string& context, const std::string& words) override;
  void RunMessageLoop(plat::TForm& main_form) override;
  bool PlaySound(const std::string& path, bool loop, bool async) override;
  std::string ResolvePath(const std::string& name) override;
  std::string ProgramPath() override;
  plat::GameMeaning& Meaning() override;

  // The Qt side (platform/qt/backend_state.h), for this folder's own code.
  class State;
  State& state() { return *state_; }

 private:
  // Delivers one pending event if the game may take one now: a user action held back,
  // else a paint, else a timer tick that is due. Then waits for the next one.
  void Pump();
  void Rearm();
  // Runs a user action now if the game may take it, else as soon as it may.
  void Deliver(std::function<void()> action);
  bool DeliverOnePaint();
  bool PaintDeliverable(const plat::TForm& form, const plat::Rect& area) const;
  void PresentAndSync();
  FormWindow& WindowFor(plat::TForm& form);
  int MenuBarHeight();

  std::unique_ptr<State> state_;
};

}  // namespace qtui
