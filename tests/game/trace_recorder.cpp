/*
 * Turns a game run on the simulated backend into text that can be compared line by line. The
 * constructor wraps the window's handlers so that each one, on ending, leaves its name and nesting
 * depth in a shared list. When the backend reports the end of a handler, that list becomes one
 * line with the game's state, followed by whatever has been added to the backend's logs since the
 * last report. The recorder must be built after the form's handlers are assigned and destroyed
 * before the fixture it refers to.
 */
#include "tests/game/trace_recorder.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>

namespace game_test {

namespace {

std::string Format(const char* format, auto... args) {
  char line[512];
  // Output beyond 511 characters is cut, so error box texts, which have no fixed length, are
  // appended outside this helper.
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

// 'o' shown and enabled, 'x' shown and disabled, '-' hidden.
char ButtonState(const plat::TBitBtn& b) {
  return !b.Visible ? '-' : b.Enabled ? 'o' : 'x';
}
char ItemState(const plat::TMenuItem& m) {
  return m.Enabled ? 'o' : 'x';
}

std::string ScoreFileText(const std::string& path) {
  // Two hex digits per byte, so bytes 0x32 0x00 give "3200"; "missing" can't be mistaken for
  // contents, and an empty file gives an empty text.
  if (!std::filesystem::is_regular_file(path)) return "missing";
  std::string hex;
  for (std::uint8_t b : testing_support::ReadBytes(path)) hex += Format("%02x", b);
  return hex;
}

// Dropping the folder keeps the trace the same wherever the file lies.
std::string BaseName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::uint64_t SurfaceHash(const plat::Bitmap& surface) {
  std::uint64_t h = 0xcbf29ce484222325u;
  const auto mix = [&h](std::uint32_t word) {
    // Shifting takes the low byte first on any machine, so the hash doesn't depend on the host's
    // byte order.
    for (int i = 0; i < 4; ++i) {
      h ^= (word >> (8 * i)) & 0xFFu;
      h *= 0x100000001b3u;
    }
  };
  // The size goes in first, so that equal pixels laid out as 2x3 and 3x2 are fed in as different
  // data.
  mix(static_cast<std::uint32_t>(surface.Width()));
  mix(static_cast<std::uint32_t>(surface.Height()));
  for (plat::Pixel p : surface.Pixels()) mix(p);
  return h;
}

// Marks a handler as running; when it ends, even by an exception, it is noted as
// finished at its nesting depth.
class TraceRecorder::Scope {
 public:
  Scope(TraceRecorder& r, const std::string& name) : r_(r), name_(name) { ++r_.depth_; }
  // The depth is lowered before it is stored: with B run inside A, B is noted first at depth 1,
  // then A at depth 0.
  ~Scope() { r_.finished_.push_back({name_, --r_.depth_}); }

 private:
  TraceRecorder& r_;
  std::string name_;
};

TraceRecorder::TraceRecorder(GameFixture& run) : run_(run) {
  TForm1& f = run.form();
  Name(f.OnPaint, "FormPaint");
  Name(f.OnClose, "FormClose");
  Name(f.gamestart.OnClick, "gamestartClick");
  Name(f.gameload.OnClick, "gameloadClick");
  Name(f.gamesave.OnClick, "gamesaveClick");
  Name(f.gameend.OnClick, "gameendClick");
  Name(f.N2.OnClick, "N2Click");
  Name(f.K2.OnClick, "K2Click");
  Name(f.BitBtn1.OnClick, "BitBtn1Click");
  Name(f.BitBtn2.OnClick, "BitBtn2Click");
  Name(f.BitBtn3.OnClick, "BitBtn3Click");
  Name(f.Timer_lamp.OnTimer, "Timer_lampTimer");
  Name(f.Timer_add.OnTimer, "Timer_addTimer");
  Name(f.Timer_mess.OnTimer, "Timer_messTimer");
  Name(f.Timer_maxbet.OnTimer, "Timer_maxbetTimer");
  // Counting from the present sizes keeps anything logged before the recorder existed out of the
  // trace.
  sounds_seen_ = run.sim.sounds.size();
  errors_seen_ = run.sim.error_boxes.size();
  help_seen_ = run.sim.help_requests.size();
  dialogs_seen_ = run.sim.modal_dialogs.size();
  score_file_ = ScoreFileText(run.ScorePath());

  text_ +=
      "# time handler [handlers run inside it]\n"
      "#      | Credits PayoutPending HiScore BetLines\n"
      "#      | buttons MAXBET BET START, menu New game Load Save (o enabled, x disabled, "
      "- hidden)\n"
      "#      | timer intervals | outer window size | surface hash\n"
      "#   followed by what the handler did outside the window\n";
  text_ += "start " + StateLine() + "\n";
  text_ += "        pts.dat " + score_file_ + "\n";
  run.sim.OnHandlerEnded = [this] { HandlerEnded(); };
}

TraceRecorder::~TraceRecorder() {
  // The hook captures this recorder, so it must be emptied before the recorder goes.
  run_.sim.OnHandlerEnded = nullptr;
}

void TraceRecorder::Name(std::function<void()>& handler, const std::string& name) {
  // An unset handler stays unset; wrapped, it would look assigned and throw when called.
  if (!handler) return;
  // The original is copied into the wrapper, because a reference to the handler would make it call
  // itself.
  handler = [this, inner = handler, name] {
    Scope running(*this, name);
    inner();
  };
}

void TraceRecorder::Note(const std::string& step) {
  text_ += Format("> %" PRId64 " ", run_.sim.Now()) + step + "\n";
}

std::string TraceRecorder::StateLine() {
  TForm1& f = run_.form();
  const GameState& s = run_.state();
  return Format(
      "| C%d P%d H%d B%d | %c%c%c %c%c%c | add%u lamp%u mess%u max%u | %dx%d | %016" PRIx64,
      s.Credits, s.PayoutPending, s.HiScore, s.BetLines, ButtonState(f.BitBtn1),
      ButtonState(f.BitBtn2), ButtonState(f.BitBtn3), ItemState(f.gamestart), ItemState(f.gameload),
      ItemState(f.gamesave), f.Timer_add.Interval(), f.Timer_lamp.Interval(),
      f.Timer_mess.Interval(), f.Timer_maxbet.Interval(), f.Width(), f.Height(),
      SurfaceHash(f.Canvas));
}

void TraceRecorder::HandlerEnded() {
  std::string name = "(unnamed)";
  int depth = depth_;
  std::string inner;
  // Inner handlers finish first, so the last entry is the one that has just ended and the rest ran
  // inside it: B, C, A is written as "A [B, C]". With no entry, a handler without a wrapper has
  // ended.
  if (!finished_.empty()) {
    name = finished_.back().name;
    depth = finished_.back().depth;
    for (std::size_t i = 0; i + 1 < finished_.size(); ++i) {
      inner += (inner.empty() ? " [" : ", ") + finished_[i].name;
    }
    if (!inner.empty()) inner += "]";
  }
  // Emptied so that the next line doesn't list these handlers again.
  finished_.clear();
  text_ += Format("%7" PRId64 " ", run_.sim.Now()) + std::string(2 * depth, ' ') + name + inner +
           " " + StateLine() + "\n";
  Events();
}

// Each index moves past what it has written, so an entry appears once, under the first handler end
// after it. A sound carries its own time, which can be earlier than that of the line above.
void TraceRecorder::Events() {
  const sim::SimBackend& sim = run_.sim;
  for (; sounds_seen_ < sim.sounds.size(); ++sounds_seen_) {
    const sim::SoundPlay& s = sim.sounds[sounds_seen_];
    text_ += Format("        sound %" PRId64 " %s %s%s\n", s.at, s.name.c_str(),
                    s.async ? "async" : "sync", s.ok ? "" : " failed");
  }
  for (; errors_seen_ < sim.error_boxes.size(); ++errors_seen_) {
    text_ += "        error box \"" + sim.error_boxes[errors_seen_].text + "\"\n";
  }
  for (; help_seen_ < sim.help_requests.size(); ++help_seen_) {
    const sim::HelpRequest& h = sim.help_requests[help_seen_];
    text_ += Format("        help %s %d %d\n", BaseName(h.path).c_str(), h.command, h.data);
  }
  for (; dialogs_seen_ < sim.modal_dialogs.size(); ++dialogs_seen_) {
    text_ += "        dialog " + sim.modal_dialogs[dialogs_seen_] + "\n";
  }
  const std::string score_file = ScoreFileText(run_.ScorePath());
  // Contents are compared, so saving the same bytes again leaves no line.
  if (score_file != score_file_) {
    score_file_ = score_file;
    text_ += "        pts.dat " + score_file_ + "\n";
  }
}

}  // namespace game_test
