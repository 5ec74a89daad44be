#pragma once
// A text log of a game on the headless backend, one line at the end of every outermost
// handler: the virtual time, the handler (with the handlers that ran inside it), the
// counters, the controls, the timers, the window size and a hash of the surface; under
// it what the handler did outside the window: sounds, error boxes, help requests,
// dialogs and changes of the score file. Diffed against a committed trace, any change
// of the game's behaviour shows as a readable difference.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/game_checks.h"

namespace game_test {

class TraceRecorder {
 public:
  // Names the window's handlers and listens at the end of every handler from now on.
  explicit TraceRecorder(GameFixture& run);
  ~TraceRecorder();
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  // A step of the script, as a line of its own ("> click START").
  void Note(const std::string& step);
  const std::string& Text() const { return text_; }

 private:
  struct Finished {
    std::string name;
    int depth;
  };
  class Scope;

  void Name(std::function<void()>& handler, const std::string& name);
  void HandlerEnded();
  std::string StateLine();
  void Events();

  GameFixture& run_;
  std::string text_;
  int depth_ = 0;
  std::vector<Finished> finished_;
  std::size_t sounds_seen_ = 0;
  std::size_t errors_seen_ = 0;
  std::size_t help_seen_ = 0;
  std::size_t dialogs_seen_ = 0;
  std::string score_file_;
};

// FNV-1a over the surface's size and pixels.
std::uint64_t SurfaceHash(const plat::Bitmap& surface);

}  // namespace game_test
