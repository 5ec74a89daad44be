#include "tests/real_backend/real_program.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace real_test {

int& TestArgc() {
  static int argc = 1;
  return argc;
}

char** TestArgv() {
  static char name[] = "real_backend_test";
  static char* argv[] = {name, nullptr};
  return argv;
}

InDirectory::InDirectory(const std::string& path)
    : previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path);
}

InDirectory::~InDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

RealProgram::Files::Files(const testing_support::TempDir& d, StartWith with) {
  testing_support::WriteGameData(d);
  if (!with.sheet) std::filesystem::remove(d.File("slot20.bmp"));
}

RealProgram::RealProgram(StartWith with, const std::string& translations)
    : files_(dir, with),
      in_dir_(dir.path()),
      backend(TestArgc(), TestArgv(), sound),
      probe(backend) {
  if (!translations.empty()) backend.UseTranslationsFrom(translations);
  backend.SetErrorBoxHook([this](const std::string& title, const std::string& text) {
    error_boxes.push_back({title, text});
  });
  program = std::make_unique<Program>(backend);
  auto paint = program->Form1->OnPaint;
  program->Form1->OnPaint = [this, paint] {
    ++paints;
    paint();
  };
}

RealProgram::~RealProgram() {
  program.reset();
}

void RealProgram::Run(std::function<void()> script, int guard_ms) {
  // Shared, because the guard's timer may outlive this call.
  auto finished = std::make_shared<bool>(false);
  probe.After(0, [this, finished, script = std::move(script)] {
    script();
    *finished = true;
    // A script stopped by a failed assertion leaves the window open.
    if (::testing::Test::HasFatalFailure() && program) form().Close();
  });
  probe.After(guard_ms, [this, finished, guard_ms] {
    if (*finished || !program) return;
    ADD_FAILURE() << "the script did not end within " << guard_ms << " ms";
    form().Close();
  });
  program->Run();
}

bool WaitUntil(qtui::ScreenProbe& probe, const std::function<bool()>& done, int timeout_ms) {
  for (int waited = 0; !done(); waited += 5) {
    if (waited >= timeout_ms) return false;
    probe.RunEventsFor(5);
  }
  return true;
}

void StartGame(RealProgram& rp) {
  qtui::ScreenProbe& probe = rp.probe;
  ASSERT_TRUE(WaitUntil(
      probe, [&] { return rp.paints > 0; }, 10000));
  probe.Choose(rp.form().gamestart);
  ASSERT_TRUE(WaitUntil(
      probe, [&] { return rp.p().State.Credits == 50 && probe.Enabled(rp.form().BitBtn3); }, 5000));
}

// How many pixels of `shown` (the client area in device pixels, at a whole scale) are
// not the surface's pixel they enlarge, leaving out the places of shown controls; -1
// when `shown` is no whole enlargement of the surface.
int DifferingFromTheSurface(RealProgram& rp, const plat::Bitmap& shown) {
  const plat::Bitmap& canvas = rp.form().Canvas;
  if (canvas.Width() <= 0 || shown.Width() % canvas.Width() != 0) return -1;
  const int scale = shown.Width() / canvas.Width();
  if (scale < 1 ||
      shown.Bounds() != plat::Rect{0, 0, canvas.Width() * scale, canvas.Height() * scale}) {
    return -1;
  }
  // Where the shown controls are, as a mask of the surface: a pixel test per device
  // pixel stays cheap on a screen scaled by 2, under the sanitizers too.
  std::vector<char> under_control(canvas.Pixels().size(), 0);
  for (const plat::TControl* c : rp.form().Controls()) {
    if (!rp.probe.Shown(*c)) continue;
    const plat::Rect r = plat::Intersect(rp.probe.Geometry(*c), canvas.Bounds());
    for (int y = r.y; y < r.Bottom(); ++y) {
      for (int x = r.x; x < r.Right(); ++x) under_control[y * canvas.Width() + x] = 1;
    }
  }
  int differing = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const int sx = x / scale, sy = y / scale;
      differing += !under_control[sy * canvas.Width() + sx] && shown.At(x, y) != canvas.At(sx, sy);
    }
  }
  return differing;
}

}  // namespace real_test
