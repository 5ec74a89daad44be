#pragma once
// What a backend gives the platform layer. Two backends implement it: the real one
// (a Qt 6 window, SDL2_mixer sound) and the headless one (virtual time, for tests and
// command-line tools). Every promise below holds on both, so a headless test of the game
// says something true about the real program.
//
// The game never calls a backend directly except through the platform's own classes
// (forms, timers, the application object, the stopwatch's clock, the sound service,
// files), which pass it in.

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/game_meaning.h"
#include "platform/geometry.h"
#include "platform/messages.h"

namespace plat {

class Bitmap;

class TApplication;
class TForm;

// How much larger a window's outer size is than its client area: the menu bar, for a
// window with one (the window manager's frame is not counted).
struct FrameExtents {
  int horizontal = 0;
  int vertical = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The application object attaches itself before it creates any window.
  virtual void Attach(TApplication& application) = 0;

  // --- Clock -----------------------------------------------------------------------
  // Milliseconds of a monotonic clock; never wraps. Timers are scheduled on it.
  virtual std::int64_t NowMs() = 0;
  // The 32-bit millisecond counter the stopwatch reads; wraps after 2^32 - 1.
  virtual std::uint32_t TickCount() = 0;
  // The current UTC time of day.
  virtual TimeOfDay UtcTimeOfDay() = 0;

  // --- Waiting ---------------------------------------------------------------------
  // One step of a busy wait. Hands no event to the game. The real backend sleeps at
  // most `max_sleep_ms` (at least until the next millisecond), presents the changed part
  // of the surface and answers the window system, holding user input for later; the
  // headless backend advances virtual time by max(1, max_sleep_ms). When the window
  // was asked to close meanwhile, the step throws ProgramClosing (platform/dispatcher.h)
  // unless the handler is to finish first.
  virtual void IdleStep(std::uint32_t max_sleep_ms) = 0;

  // --- Windows ---------------------------------------------------------------------
  virtual FrameExtents Frame(const TForm& form) = 0;
  // The outermost handler has ended: present what it drew, mirror the controls.
  virtual void HandlerEnded() = 0;
  // The intervals of the timers changed (the real backend re-arms its event loop).
  virtual void TimersChanged() = 0;
  // Part of a form's client area needs repainting (delivered later, between handlers).
  virtual void Invalidate(TForm& form, const Rect& area) = 0;
  // Invalidate the whole client area and paint it now, before returning.
  virtual void RepaintNow(TForm& form) = 0;
  virtual void FormResized(TForm& form) = 0;
  virtual void FormDestroyed(TForm& form) = 0;
  // Close through the normal close path: the close handler runs, and closing the main
  // window ends the message loop.
  virtual void CloseForm(TForm& form) = 0;
  // Shows a dialog modally and returns when it closes; the game window's timers and
  // paints go on meanwhile.
  virtual void ShowModal(TForm& dialog) = 0;
  // The error box: stop icon, OK button, modal. It shows `message` (messages.h) followed
  // by "." unless it ends with one: the headless backend records the design's words, the
  // real one shows the message's row translated, with its arguments filled in.
  virtual void ShowErrorBox(const std::string& title, const Message& message) = 0;
  // Opens a help file in the program's help window (not modal), titled `title` (a
  // caption of the main form, in the design's words); a missing file is reported in that
  // window. Returns whether the request was taken.
  virtual bool ShowHelp(const std::string& path, const std::string& title, int command,
                        int data) = 0;
  // Shows the main window and dispatches events until it closes. The headless backend
  // shows it, delivers what is pending, and returns: its tests drive the loop.
  virtual void RunMessageLoop(TForm& main_form) = 0;

  // --- Sound -----------------------------------------------------------------------
  // Plays a WAV file: one sound at a time, a new one cutting off the old. A
  // synchronous play returns when the sound has ended (waiting through idle steps). A
  // missing, empty or malformed file, or no audio device, is a failed play (false).
  virtual bool PlaySound(const std::string& path, bool loop, bool async) = 0;

  // --- Files -----------------------------------------------------------------------
  // Where a bare file name of the game lives (the working directory, or the directory a
  // headless test chose). Names with a directory are returned unchanged.
  virtual std::string ResolvePath(const std::string& name) = 0;
  // The path of the program file, from which the application title comes.
  virtual std::string ProgramPath() = 0;

  // --- Words in pictures ------------------------------------------------------------
  // `band` of `picture` holds `words` (a text of `context`, in the design's words) on a
  // plate whose colour changes only from row to row; the plate's mask lies `mask_offset`
  // rows below it (black where the plate is opaque). A backend that shows the player's
  // language may write the words over in it, on the plate; by default, and in the
  // headless backend, the picture stays exactly as it is.
  virtual void WordsInPicture(Bitmap& /*picture*/, const Rect& /*band*/, int /*mask_offset*/,
                              const std::string& /*context*/, const std::string& /*words*/) {}

  // --- Meaning ---------------------------------------------------------------------
  // Where the game tells what its drawing means (platform/game_meaning.h). By default
  // no one listens.
  virtual GameMeaning& Meaning() { return no_meaning_; }

 private:
  NoGameMeaning no_meaning_;
};

}  // namespace plat
