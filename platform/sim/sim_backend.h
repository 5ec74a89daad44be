#pragma once
// The headless backend. Time is virtual: it moves only when a test advances it, when
// the game waits (each idle step advances it) or when a synchronous sound plays (by the
// sound's own length, read from its file). Events reach the game only when the test
// sends them: clicks, menu commands, exposures, close requests and the passing of time,
// which delivers paints and timer ticks as they fall due. Everything a real backend
// would show or play is recorded.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/sim/sim_meaning.h"
#include "platform/sim/sim_sound.h"

namespace plat {
class TApplication;
}

namespace sim {

using plat::Rect;

struct ErrorBox {
  std::int64_t at = 0;
  std::string title;
  std::string text;       // the design's words and the box's final period
  plat::Message message;  // what the box was given
};

struct HelpRequest {
  std::string path;
  std::string title;
  int command = 0;
  int data = 0;
};

class SimBackend : public plat::Backend {
 public:
  // Bare file names resolve in `directory`.
  explicit SimBackend(std::string directory);

  // --- What a test sets and sends ---------------------------------------------------
  void SetTimeOfDay(const plat::TimeOfDay& now);
  void SetTickCount(std::uint32_t now);
  void SetMenuBarHeight(int height) { menu_bar_height_ = height; }
  void SetProgramPath(std::string path) { program_path_ = std::move(path); }
  // What a modal dialog does while it is shown (for instance advance time); by default
  // it closes at once.
  void SetModalScript(std::function<void(plat::TForm&)> script) { modal_script_ = script; }

  std::int64_t Now() const { return now_; }
  // Moves virtual time on by `ms`, delivering pending paints and timer ticks in the
  // order they fall due.
  void Advance(std::int64_t ms);
  // Delivers what is due at the present moment.
  void RunPending() { Advance(0); }
  // A click on a button: taken only if the button is visible and enabled. Made during
  // a wait (from OnIdleStep), it is held and delivered by the next Advance, before
  // paints and ticks, as the real backend delivers held input; one on a button that is
  // hidden or disabled at the moment it is made is dropped. Returns whether it was taken.
  bool Click(plat::TBitBtn& button);
  // A menu command: taken only if the item and its parents are enabled; held and
  // judged as a click is. The window's close command (End game) chosen during a wait
  // is a close request, as the close box is.
  bool Choose(plat::TMenuItem& item);
  // A key pressed in `form`'s window, as platform/controls.h describes it: '\t' Tab,
  // '\r' Enter, ' ' Space, or a letter. Held over a wait and judged against the buttons
  // as they were when it was made, as a click is. Returns whether it was taken (false
  // for a key that meets no button that can be used at the moment it is made).
  bool PressKey(plat::TForm& form, char key);
  // The window system reports part of the client area as exposed.
  void Expose(plat::TForm& form, const Rect& area);
  // The close box. Pressed during a wait (from OnIdleStep), it ends the waiting
  // handler at this idle step and the window closes after it, unless the handler is
  // to finish first (Save's and Load's notice).
  void RequestClose(plat::TForm& form);

  // Called at every idle step of a busy wait, before it moves time on (tests look at
  // each frame of a spin or the intro, or at a notice while it is held, there).
  std::function<void()> OnIdleStep;
  // Called at the end of every outermost handler, after it has been presented (soaks
  // and traces look at the game there).
  std::function<void()> OnHandlerEnded;
  // Called as each sound starts, before a synchronous one holds the game (tests look at
  // what the game had done by the moment of a sound there).
  std::function<void(const SoundPlay&)> OnSoundStarted;

  // --- What happened ----------------------------------------------------------------
  // The sound device the game's sounds play on; `sounds` is its record of every play.
  SimSound sound_device{now_};
  std::vector<SoundPlay>& sounds = sound_device.plays;
  std::vector<ErrorBox> error_boxes;
  std::vector<HelpRequest> help_requests;
  std::vector<std::string> modal_dialogs;  // the name of each dialog shown
  // What the game told of its drawing's meaning (what a screen reader would be told).
  SimMeaning meaning{now_};
  int idle_steps = 0;
  int presents = 0;
  Rect last_presented;
  bool MainWindowClosed() const { return closed_; }

  // --- Backend ----------------------------------------------------------------------
  void Attach(plat::TApplication& application) override { app_ = &application; }
  std::int64_t NowMs() override { return now_; }
  std::uint32_t TickCount() override;
  plat::TimeOfDay UtcTimeOfDay() override;
  void IdleStep(std::uint32_t max_sleep_ms) override;
  plat::FrameExtents Frame(const plat::TForm& form) override;
  void HandlerEnded() override;
  void TimersChanged() override {}
  void Invalidate(plat::TForm& form, const Rect& area) override;
  void RepaintNow(plat::TForm& form) override;
  void FormResized(plat::TForm&) override {}
  void FormDestroyed(plat::TForm& form) override { pending_paint_.erase(&form); }
  void CloseForm(plat::TForm& form) override;
  void ShowModal(plat::TForm& dialog) override;
  void ShowErrorBox(const std::string& title, const plat::Message& message) override;
  bool ShowHelp(const std::string& path, const std::string& title, int command, int data) override;
  void RunMessageLoop(plat::TForm& main_form) override;
  bool PlaySound(const std::string& path, bool loop, bool async) override;
  std::string ResolvePath(const std::string& name) override;
  std::string ProgramPath() override { return program_path_; }
  plat::GameMeaning& Meaning() override { return meaning; }

 private:
  bool DeliverOnePaint();
  bool DeliverHeldInput();
  // Runs `deliver` now if the game may take input, else holds it for later.
  void Input(std::function<void()> deliver);
  // A button's click as it is delivered: the keyboard moves onto the button, and its
  // handler runs, if it can still be used.
  void Press(plat::TBitBtn& button);
  // The button's handler, if it can still be used (a key that does not move the focus).
  void RunClick(plat::TBitBtn& button);

  std::string directory_;
  std::string program_path_ = "/usr/games/zandorik";
  plat::TApplication* app_ = nullptr;
  std::int64_t now_ = 0;
  std::uint32_t tick_base_ = 0;
  std::uint32_t day_base_ms_ = 0;
  int menu_bar_height_ = 20;
  std::map<plat::TForm*, Rect> pending_paint_;
  // Input taken during a wait: its control was usable then; it must still be when the
  // input is delivered (each delivery checks).
  std::deque<std::function<void()>> held_input_;
  std::function<void(plat::TForm&)> modal_script_;
  bool closed_ = false;
};

}  // namespace sim
