#pragma once
// The dispatcher runs every event of the game (click, menu command, timer tick, paint,
// close) as one handler call, to its end, before the next one starts. Whatever leaves a
// handler is caught and shown in the error box; the program then carries on with the
// state the handler had reached. The only nesting is a modal loop (the version dialog,
// the error box), inside which the game window's timers and paints go on.
//
// Both backends feed their events through here, so the rules of delivery are the same
// on the screen and in the headless tests.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace plat {

class Backend;
class TTimer;

// Thrown by a backend's idle step when the window has been asked to close while the
// game waits: the waiting handler is cut short (a spin's result is lost, as a
// count-out's pending credits are on closing). It is not an error: the dispatcher
// ends the handler quietly and the backend then closes the window.
struct ProgramClosing {};

class Dispatcher {
 public:
  using ExceptionHandler = std::function<void(const std::exception&)>;

  explicit Dispatcher(Backend& backend);
  void SetExceptionHandler(ExceptionHandler handler) { on_exception_ = std::move(handler); }

  std::int64_t Now() const;

  // Runs one handler (an empty one does nothing). Presents what it drew when the
  // outermost handler ends.
  void Run(const TNotifyEvent& handler);

  // True when a game event may be delivered: no handler runs, or every running handler
  // is waiting in a modal loop.
  bool CanDeliver() const { return depth_ == modal_depth_; }
  bool InHandler() const { return depth_ > 0; }

  // Closing while a handler waits (the close box, or End game, during a spin): the
  // handler ends at its next idle step and the backend closes the window after it.
  void CloseAfterHandler(TForm& form) { close_pending_ = &form; }
  TForm* TakePendingClose() { return std::exchange(close_pending_, nullptr); }
  // The main window has closed: every wait from now on ends at once.
  void MainWindowClosed() { closed_ = true; }
  // For the backends' idle steps: throws ProgramClosing when the waiting handler is to
  // be cut short.
  void EndWaitIfClosing() const;

  // While one lives, a close request lets the running handler finish first: the file
  // work that follows Save's and Load's notice must not be lost to the close box.
  class FinishBeforeClosing {
   public:
    explicit FinishBeforeClosing(Dispatcher& d) : d_(d) { ++d_.finish_before_closing_; }
    ~FinishBeforeClosing() { --d_.finish_before_closing_; }
    FinishBeforeClosing(const FinishBeforeClosing&) = delete;
    FinishBeforeClosing& operator=(const FinishBeforeClosing&) = delete;

   private:
    Dispatcher& d_;
  };

  // A modal loop opened by the running handler; events are delivered inside it.
  class ModalScope {
   public:
    explicit ModalScope(Dispatcher& d) : d_(d) { ++d_.modal_depth_; }
    ~ModalScope() { --d_.modal_depth_; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    Dispatcher& d_;
  };

  // Timers.
  std::optional<std::int64_t> NextTimerDue() const;
  // Delivers the earliest tick due at or before `now` (ties: the timer set first).
  // Returns false when none is due or delivery is not allowed now.
  bool DeliverDueTimer(std::int64_t now);

  void AddTimer(TTimer* timer);
  void RemoveTimer(TTimer* timer);
  void TimersChanged();
  std::uint64_t NextSequence() { return ++sequence_; }

 private:
  TTimer* EarliestRunning() const;

  Backend& backend_;
  ExceptionHandler on_exception_;
  int depth_ = 0;
  int modal_depth_ = 0;
  int finish_before_closing_ = 0;
  TForm* close_pending_ = nullptr;
  bool closed_ = false;
  std::vector<TTimer*> timers_;
  std::uint64_t sequence_ = 0;
};

}  // namespace plat
