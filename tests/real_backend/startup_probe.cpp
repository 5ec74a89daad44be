// Measures the real program's start-up: from the launch (the caller passes the wall
// clock at launch in nanoseconds, e.g. `$(date +%s%N)`) and from main() to the start and
// the end of the first paint, and the resident memory once the program has been idle.
// It starts exactly as main() does, in the working directory with the game's files.
// Usage: zandorik_startup_probe [LAUNCH_NS] [IDLE_MS]
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "app/zandorik40.h"
#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/timer.h"
#include "tests/support/process_probe.h"

using testing_support::StatusKb;
using testing_support::WallMs;

int main(int argc, char** argv) {
  const double main_at = WallMs();
  const double launched_at = argc > 1 ? std::strtod(argv[1], nullptr) / 1e6 : main_at;
  const int idle_ms = argc > 2 ? std::atoi(argv[2]) : 2000;
  int qt_argc = 1;

  sdl::SdlSound sound;
  qtui::QtBackend backend(qt_argc, argv, sound);
  const double backend_at = WallMs();
  Program program(backend);
  const double created_at = WallMs();

  double paint_started = 0, paint_ended = 0;
  plat::TTimer idle(nullptr, "idle", program.Application.Events());
  idle.OnTimer = [&] {
    std::printf(
        "launch_to_main_ms=%.1f main_to_backend_ms=%.1f main_to_created_ms=%.1f "
        "main_to_first_paint_ms=%.1f launch_to_first_paint_ms=%.1f first_paint_ms=%.1f "
        "rss_idle_kb=%ld rss_peak_kb=%ld\n",
        main_at - launched_at, backend_at - main_at, created_at - main_at, paint_started - main_at,
        paint_started - launched_at, paint_ended - paint_started, StatusKb("VmRSS"),
        StatusKb("VmHWM"));
    std::fflush(stdout);
    idle.SetInterval(0);
    program.Form1->Close();
  };
  auto paint = program.Form1->OnPaint;
  program.Form1->OnPaint = [&] {
    const bool first = paint_started == 0;
    if (first) paint_started = WallMs();
    paint();
    if (!first) return;
    paint_ended = WallMs();
    idle.SetInterval(static_cast<std::uint32_t>(idle_ms));
  };
  program.Run();
  return 0;
}
