// One whole spin of the real program on the real backend, measured: the frame schedule
// (every frame's wait on the millisecond counter, the periods between frames), the
// spin's length in frames, and the processor time the process used from just before
// START to the end of the spin, against the spin's wall length. With --busy-wait the
// same spin runs with the idle step turned into a literal busy wait, as the yardstick.
//
// The program starts as main() starts it, in a fresh directory filled with the game's
// data files; the script waits for the intro, chooses New game, bets one line once the
// 50 credits are counted in, and clicks START. The time of day is fixed, so every run
// plays the same spin. One line of key=value pairs goes to stdout.
//
// With --rest MS it plays no spin: once New game has counted its credits in and the
// sound device has closed, it measures the program at rest for MS milliseconds (its
// wake-ups a second in all threads and its processor share, from --settle MS after the
// device closed, default 1000), then how much longer the play that opens the device
// takes than one on an open device (the call; what is heard, and when, is --heard's).
// --watch NAME=PID measures another process over the same stretch too (the X server,
// the sound server).
//
// With --heard N --sink NAME it plays no spin either: N times, once the sound device has
// closed and the sink has had REST_MS (--heard-rest, default 8000) to suspend, it clicks
// BET (after a rest), 300 ms later BET again (the device open), and 300 ms after that
// starts a marker sound of its own with pw-play; it prints when, on CLOCK_MONOTONIC, each
// happened and the sink's state before the first click. A recorder of the sink's monitor
// (bench/heard_sound) says when each was heard.
//
// Usage: real_spin_bench [--busy-wait | --rest MS [--settle MS]
//                         | --heard N --sink NAME [--heard-rest MS]]
//                        [--watch NAME=PID]... [--data DIR]
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/zandorik40.h"
#include "bench/real_spin/process_counters.h"
#include "bench/real_spin/spin_backend.h"
#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"
#include "presentation/sheet_layout.h"
#include "rules/pay_lines.h"
#include "tests/support/process_probe.h"
#include "tests/support/qt/screen_probe.h"
#include "tests/support/test_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::StatusKb;

// Chosen so that one line bet on the first spin after New game wins nothing: the
// handler is then the spin and no fanfare.
constexpr plat::TimeOfDay kSpinTimeOfDay{12, 0, 0, 0};
constexpr int kLeastFrames = 342;
constexpr int kMostFrames = 390;

double SteadyMs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 1e6;
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The frame in which a cell rolling 8 rows a frame from `strip_y` first shows `symbol`
// after its stop frame, plus its bounce: the frame after which it rests.
int RestFrame(int strip_y, int symbol, int stop_frame) {
  for (int frame = 1;; ++frame) {
    strip_y -= 8;
    if (strip_y <= 0) strip_y = sheet::kStripCycle;
    if (frame > stop_frame && strip_y == sheet::kSymbolSize * symbol) return frame + 14;
  }
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

bool WaitUntil(qtui::ScreenProbe& probe, const std::function<bool()>& done, int timeout_ms) {
  for (int waited = 0; !done(); waited += 5) {
    if (waited >= timeout_ms) return false;
    probe.RunEventsFor(5);
  }
  return true;
}

struct Options {
  bool busy_wait = false;
  int rest_ms = 0;
  int settle_ms = 1000;  // before a rest is measured
  int heard = 0;         // trials
  int heard_rest_ms = 8000;
  std::string sink;
  std::vector<bench::Watched> watched;
  std::string data = ZANDORIK_DATA_DIR;
};

// Readings of this process and of the watched ones, taken together.
struct Readings {
  bench::ProcessCounters self;
  std::vector<bench::ProcessCounters> watched;
};

Readings Read(const Options& options) {
  Readings r;
  r.self = bench::ReadProcessCounters();
  for (const bench::Watched& w : options.watched) {
    r.watched.push_back(bench::ReadProcessCounters(w.pid));
  }
  return r;
}

// name_cpu_ms=... name_cpu_share=... name_wakeups_per_s=... for each watched process.
std::string WatchedFigures(const Options& options, const Readings& before, const Readings& after,
                           double wall_ms) {
  std::string text;
  char buffer[256];
  for (std::size_t i = 0; i < options.watched.size(); ++i) {
    const bench::ProcessCounters& a = before.watched[i];
    const bench::ProcessCounters& b = after.watched[i];
    if (!a.ok || !b.ok) continue;
    const char* name = options.watched[i].name.c_str();
    std::snprintf(buffer, sizeof buffer, " %s_cpu_ms=%.2f %s_cpu_share=%.5f %s_wakeups_per_s=%.2f",
                  name, b.cpu_ms - a.cpu_ms, name, (b.cpu_ms - a.cpu_ms) / wall_ms, name,
                  static_cast<double>(b.switches - a.switches) * 1000.0 / wall_ms);
    text += buffer;
  }
  return text;
}

struct Measured {
  int frames = 0;
  int expected_frames = 0;
  double wall_ms = 0;
  double cpu_ms = 0;
  long rss_before_kb = 0;
  long rss_after_kb = 0;
  long rss_peak_kb = 0;
  int sync_sounds = 0;
  int async_sounds = 0;
  std::string symbols;
  long idle_steps = 0;
  std::vector<double> periods_ms;
  std::vector<double> waits_ms;
  std::uint32_t wait_min_ticks = UINT32_MAX;
  std::string watched;
  double wakeups_per_s = 0;
  int backing_store_shared = -1;  // with the X server: 1, 0, or not looked at
};

void Summarise(const bench::SpinBackend& spin, const GameState& s, Measured& m) {
  const auto& waits = spin.Waits();
  m.frames = s.SpinFrame;
  for (std::size_t k = 0; k < waits.size(); ++k) {
    const bench::FrameWait& w = waits[k];
    if (w.began_ns < 0) continue;
    m.waits_ms.push_back((w.ended_ns - w.began_ns) / 1e6);
    m.wait_min_ticks = std::min(m.wait_min_ticks, w.ended_tick - w.began_tick);
    if (k > 0 && waits[k - 1].ended_ns >= 0)
      m.periods_ms.push_back((w.ended_ns - waits[k - 1].ended_ns) / 1e6);
  }
  for (int i = 0; i < 9; ++i) m.symbols += static_cast<char>('0' + s.CellSymbol[i]);
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--busy-wait") == 0) {
      options.busy_wait = true;
    } else if (std::strcmp(argv[i], "--rest") == 0 && i + 1 < argc) {
      options.rest_ms = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc) {
      options.settle_ms = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--heard") == 0 && i + 1 < argc) {
      options.heard = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--heard-rest") == 0 && i + 1 < argc) {
      options.heard_rest_ms = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--sink") == 0 && i + 1 < argc) {
      options.sink = argv[++i];
    } else if (std::strcmp(argv[i], "--watch") == 0 && i + 1 < argc) {
      const std::string watch_arg = argv[++i];
      const auto equals = watch_arg.find('=');
      if (equals == std::string::npos) return false;
      options.watched.push_back(
          bench::Watched{watch_arg.substr(0, equals), std::atoi(watch_arg.c_str() + equals + 1)});
    } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      options.data = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: %s [--busy-wait | --rest MS [--settle MS] | --heard N --sink NAME "
                   "[--heard-rest MS]]"
                   " [--watch NAME=PID]... [--data DIR]\n",
                   argv[0]);
      return false;
    }
  }
  return options.heard == 0 || !options.sink.empty();
}

std::int64_t MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// The state the sound server gives the sink (RUNNING, IDLE, SUSPENDED), or "?".
std::string SinkState(const std::string& sink) {
  std::string state = "?";
  if (std::FILE* pipe = popen("pactl list short sinks 2>/dev/null", "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
      char name[256], st[64];
      if (std::sscanf(line, "%*s %255s %*s %*s %*s %*s %63s", name, st) == 2 && name == sink)
        state = st;
    }
    pclose(pipe);
  }
  return state;
}

// Starts `pw-play` on `file` into `sink` and lets it run on its own; reaped at the end.
pid_t StartMarker(const std::string& sink, const std::string& file) {
  std::string target = "--target=" + sink;
  std::string name = file;
  char program[] = "pw-play";
  char* argv[] = {program, target.data(), name.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return 0;
  return pid;
}

// The marker: 60 ms of a 1 kHz tone, loud from its first sample, unlike any sound of the
// game, so that its onset in the recording is plain.
std::vector<std::uint8_t> MarkerWav() {
  std::vector<std::uint8_t> wav = testing_support::EncodeSilentWav(60);
  for (std::size_t i = 44, n = 0; i + 1 < wav.size(); i += 2, ++n) {
    const auto v = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * 1000 * n / 8000.0 + 0.5));
    wav[i] = static_cast<std::uint8_t>(v & 0xFF);
    wav[i + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  }
  return wav;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;

  char dir_template[] = "/tmp/zandorik-spin-XXXXXX";
  if (!mkdtemp(dir_template)) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path dir = dir_template;
  for (const auto& entry : fs::directory_iterator(options.data))
    fs::copy_file(entry.path(), dir / entry.path().filename());
  const fs::path previous = fs::current_path();
  fs::current_path(dir);

  int failures = 0;
  Measured m;
  Readings rest_before;
  double rest_began_ms = 0;
  std::string rest_line;
  std::vector<std::string> heard_lines;
  std::vector<pid_t> markers;
  {
    int qt_argc = 1;
    sdl::SdlSound sound;
    qtui::QtBackend backend(qt_argc, argv, sound);
    bench::SpinBackend spin(backend, kSpinTimeOfDay);
    backend.SetErrorBoxHook([&](const std::string& title, const std::string& text) {
      std::fprintf(stderr, "error box: %s: %s\n", title.c_str(), text.c_str());
      ++failures;
    });
    Program program(spin);
    TForm1& f = *program.Form1;
    const GameState& s = program.State;
    qtui::ScreenProbe probe(backend);

    bool first_paint_done = false;
    auto paint = f.OnPaint;
    f.OnPaint = [&] {
      paint();
      first_paint_done = true;
    };
    const auto fail = [&](const char* what) {
      std::fprintf(stderr, "real_spin_bench: %s\n", what);
      ++failures;
      f.Close();
    };

    probe.After(0, [&] {
      if (!WaitUntil(
              probe, [&] { return first_paint_done; }, 20000))
        return fail("the intro never ended");
      probe.Choose(f.gamestart);
      if (!WaitUntil(
              probe, [&] { return s.Credits == 50 && probe.Enabled(f.BitBtn3); }, 10000))
        return fail("New game never counted its credits in");
      if (options.heard > 0) {
        const std::string marker = (dir / "marker.wav").string();
        testing_support::WriteBytes(marker, MarkerWav());
        GameState& state = program.State;
        for (int trial = 1; trial <= options.heard; ++trial) {
          if (!WaitUntil(
                  probe, [&] { return !probe.SoundDevice(); }, 10000))
            return fail("the sound device never closed");
          probe.RunEventsFor(options.heard_rest_ms);
          const std::string sink_state = SinkState(options.sink);
          // Two lines a trial: the bet is cleared now and then so that BET always bets.
          if (state.BetLines + 2 > kLineCount) state.BetLines = 0;
          const std::int64_t rest_click = MonotonicNs();
          probe.Click(f.BitBtn2);
          probe.RunEventsFor(300);
          const std::int64_t open_click = MonotonicNs();
          probe.Click(f.BitBtn2);
          probe.RunEventsFor(300);
          const std::int64_t marker_start = MonotonicNs();
          markers.push_back(StartMarker(options.sink, marker));
          probe.RunEventsFor(500);
          char line[256];
          std::snprintf(line, sizeof line,
                        "heard_trial=%d sink_before=%s rest_click_ns=%lld open_click_ns=%lld "
                        "marker_ns=%lld",
                        trial, sink_state.c_str(), static_cast<long long>(rest_click),
                        static_cast<long long>(open_click), static_cast<long long>(marker_start));
          heard_lines.push_back(line);
        }
        f.Close();
        return;
      }
      if (options.rest_ms > 0) {
        // At rest: nothing moves, and the sound device has closed after the last sound.
        if (!WaitUntil(
                probe, [&] { return !probe.SoundDevice(); }, 10000))
          return fail("the sound device never closed");
        // Settled: a sound server may take its time to let the sink go (PipeWire's
        // session manager suspends an idle sink after 5 s).
        probe.RunEventsFor(options.settle_ms);
        // The stretch is timed by one event-loop timer, so that nothing else wakes the
        // program meanwhile.
        rest_before = Read(options);
        rest_began_ms = SteadyMs();
        probe.After(options.rest_ms, [&] {
          const Readings after = Read(options);
          const double wall = SteadyMs() - rest_began_ms;
          const std::string sound = backend.ResolvePath("stop.wav");
          double t = SteadyMs();
          const bool played = backend.PlaySound(sound, false, true);
          const double closed_ms = SteadyMs() - t;
          t = SteadyMs();
          backend.PlaySound(sound, false, true);
          const double open_ms = SteadyMs() - t;
          char line[512];
          std::snprintf(line, sizeof line,
                        "variant=rest rest_ms=%.0f wakeups_per_s=%.2f cpu_share=%.5f "
                        "first_sound_ms=%.2f open_sound_ms=%.2f first_sound_delay_ms=%.2f "
                        "first_sound_played=%d rss_idle_kb=%ld",
                        wall, (after.self.switches - rest_before.self.switches) * 1000.0 / wall,
                        (after.self.cpu_ms - rest_before.self.cpu_ms) / wall, closed_ms, open_ms,
                        closed_ms - open_ms, played ? 1 : 0, StatusKb("VmRSS"));
          rest_line = line + WatchedFigures(options, rest_before, after, wall);
          f.Close();
        });
        return;
      }
      probe.Click(f.BitBtn2);
      if (s.BetLines != 1) return fail("BET did not bet a line");
      // Let the bet's own aftermath (paints, the notice timer) settle.
      probe.RunEventsFor(300);

      std::array<int, 9> strips{};
      for (int i = 0; i < 9; ++i) strips[i] = s.CellStripY[i];
      m.rss_before_kb = StatusKb("VmRSS");
      const Readings watched_before = Read(options);
      spin.SetLiteralBusyWait(options.busy_wait);
      spin.StartRecording(s);
      const double wall_before = SteadyMs();
      const double cpu_before = ProcessCpuMs();
      probe.Click(f.BitBtn3);
      const double cpu_after = ProcessCpuMs();
      const double wall_after = SteadyMs();
      const Readings watched_after = Read(options);
      for (const bench::Watched& w : options.watched) {
        // The window's pixels at least, in device pixels.
        const long window_bytes = 4L * f.Canvas.Width() * f.Canvas.Height();
        if (w.name == "x") m.backing_store_shared = bench::SharesMemoryWith(w.pid, window_bytes);
      }
      m.watched = WatchedFigures(options, watched_before, watched_after, wall_after - wall_before);
      m.wakeups_per_s = (watched_after.self.switches - watched_before.self.switches) * 1000.0 /
                        (wall_after - wall_before);
      spin.StopRecording();
      spin.SetLiteralBusyWait(false);
      m.rss_after_kb = StatusKb("VmRSS");
      m.rss_peak_kb = StatusKb("VmHWM");
      m.wall_ms = wall_after - wall_before;
      m.cpu_ms = cpu_after - cpu_before;
      m.sync_sounds = spin.SynchronousSounds();
      m.async_sounds = spin.SoundsPlayed() - m.sync_sounds;
      m.idle_steps = spin.IdleSteps();
      for (int i = 0; i < 9; ++i) {
        m.expected_frames =
            std::max(m.expected_frames, RestFrame(strips[i], s.CellSymbol[i], s.CellStopFrame[i]));
      }
      Summarise(spin, s, m);
      if (m.frames == 0) return fail("START did not spin");
      // A fanfare would add seconds of sound to the spin: the fixed time of day must give
      // an outcome that wins none.
      if (m.sync_sounds != 0) return fail("the spin played a fanfare: choose another time of day");
      f.Close();
    });
    probe.After(60000 + options.rest_ms + options.settle_ms +
                    options.heard * (options.heard_rest_ms + 5000),
                [&] {
                  if (f.Visible) fail("the script did not end within 60 s");
                });
    program.Run();
  }
  fs::current_path(previous);
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  for (pid_t marker : markers) {
    if (marker > 0) waitpid(marker, nullptr, 0);
  }
  if (failures) return 1;
  if (options.heard > 0) {
    for (const std::string& line : heard_lines) std::printf("%s\n", line.c_str());
    return 0;
  }
  if (options.rest_ms > 0) {
    std::printf("%s\n", rest_line.c_str());
    return 0;
  }

  const bool in_range = m.frames >= kLeastFrames && m.frames <= kMostFrames;
  std::printf(
      "variant=%s frames=%d expected_frames=%d frames_in_range=%d symbols=%s "
      "period_median_ms=%.3f period_p99_ms=%.3f period_min_ms=%.3f wait_median_ms=%.3f "
      "wait_min_ms=%.3f wait_min_ticks=%u idle_steps=%ld wall_ms=%.1f cpu_ms=%.1f cpu_share=%.4f "
      "rss_before_kb=%ld "
      "rss_after_kb=%ld rss_peak_kb=%ld async_sounds=%d sync_sounds=%d wakeups_per_s=%.1f "
      "backing_store_shared=%d%s\n",
      options.busy_wait ? "busy" : "idle", m.frames, m.expected_frames, in_range ? 1 : 0,
      m.symbols.c_str(), Percentile(m.periods_ms, 0.5), Percentile(m.periods_ms, 0.99),
      Percentile(m.periods_ms, 0.0), Percentile(m.waits_ms, 0.5), Percentile(m.waits_ms, 0.0),
      m.wait_min_ticks, m.idle_steps, m.wall_ms, m.cpu_ms, m.cpu_ms / m.wall_ms, m.rss_before_kb,
      m.rss_after_kb, m.rss_peak_kb, m.async_sounds, m.sync_sounds, m.wakeups_per_s,
      m.backing_store_shared, m.watched.c_str());
  return 0;
}
