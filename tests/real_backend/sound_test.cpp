// Sound on SDL_mixer (the dummy driver plays in real time, silently): a synchronous play
// lasts as long as its sound, one sound at a time, a file that is not a whole WAV is a
// failed play, and without a device every play fails quietly.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"
#include "tests/real_backend/real_program.h"
#include "tests/support/qt/screen_probe.h"
#include "tests/support/test_files.h"

namespace {

using testing_support::EncodeSilentWav;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(RealSound, PlaysWholeWavFilesOneAtATime) {
  TempDir dir;
  WriteBytes(dir.File("short.wav"), EncodeSilentWav(200));
  WriteBytes(dir.File("long.wav"), EncodeSilentWav(3000));
  auto cut = EncodeSilentWav(200);
  cut.resize(cut.size() - 100);
  WriteBytes(dir.File("cut.wav"), cut);
  WriteBytes(dir.File("noise.wav"), std::vector<std::uint8_t>(500, 'x'));

  sdl::SdlSound sound;
  qtui::QtBackend backend(real_test::TestArgc(), real_test::TestArgv(), sound);
  qtui::ScreenProbe probe(backend);
  EXPECT_FALSE(probe.SoundDevice()) << "no device is open before the first sound";

  // The first sound opens the device, and a synchronous play still lasts its sound (less
  // at most one of the driver's buffers, 23 ms, which it takes before it sounds).
  const std::int64_t start = backend.NowMs();
  EXPECT_TRUE(backend.PlaySound(dir.File("short.wav"), false, false));
  EXPECT_GE(backend.NowMs() - start, 200 - 25)
      << "a synchronous play returns when its sound has ended";
  EXPECT_FALSE(probe.SoundPlaying());
  EXPECT_TRUE(probe.SoundDevice());

  EXPECT_TRUE(backend.PlaySound(dir.File("long.wav"), false, true));
  EXPECT_TRUE(probe.SoundPlaying());
  // The short one cuts the long one off; when it has ended, nothing sounds.
  EXPECT_TRUE(backend.PlaySound(dir.File("short.wav"), false, false));
  EXPECT_FALSE(probe.SoundPlaying());

  for (const char* bad : {"missing.wav", "cut.wav", "noise.wav"}) {
    EXPECT_FALSE(backend.PlaySound(dir.File(bad), false, true)) << bad;
    EXPECT_FALSE(backend.PlaySound(dir.File(bad), false, false)) << bad;
  }
}

// The device stays open while a sound plays and about two seconds after, then closes;
// the next sound opens it again and plays whole.
TEST(RealSound, TheDeviceClosesAfterTwoSecondsOfSilence) {
  TempDir dir;
  WriteBytes(dir.File("short.wav"), EncodeSilentWav(200));
  WriteBytes(dir.File("long.wav"), EncodeSilentWav(2500));
  sdl::SdlSound sound;
  qtui::QtBackend backend(real_test::TestArgc(), real_test::TestArgv(), sound);
  qtui::ScreenProbe probe(backend);

  EXPECT_TRUE(backend.PlaySound(dir.File("long.wav"), false, true));
  const std::int64_t started = backend.NowMs();
  ASSERT_TRUE(real_test::WaitUntil(
      probe, [&] { return !probe.SoundDevice(); }, 8000));
  const std::int64_t closed_after = backend.NowMs() - started;
  EXPECT_GE(closed_after, 2500 + 1900) << "open while it plays and two seconds after";
  EXPECT_LE(closed_after, 2500 + 3000);

  const std::int64_t start = backend.NowMs();
  EXPECT_TRUE(backend.PlaySound(dir.File("short.wav"), false, false));
  EXPECT_GE(backend.NowMs() - start, 200 - 25);
  EXPECT_TRUE(probe.SoundDevice());
}

// A header claiming a rate no sound has is not played at all. (A 20 KB file at 1 Hz,
// stretched to the device's rate, took 1.2 GB and held a synchronous play for hours.)
TEST(RealSound, ASoundAtOneHertzIsNotPlayed) {
  TempDir dir;
  auto wav = EncodeSilentWav(0);
  wav.resize(20 * 1024);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put32(4, static_cast<std::uint32_t>(wav.size() - 8));
  put32(24, 1);  // samples a second
  put32(28, 2);  // bytes a second
  put32(40, static_cast<std::uint32_t>(wav.size() - 44));
  WriteBytes(dir.File("bet.wav"), wav);

  sdl::SdlSound sound;
  qtui::QtBackend backend(real_test::TestArgc(), real_test::TestArgv(), sound);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long peak_before_mb = usage.ru_maxrss / 1024;
  EXPECT_FALSE(backend.PlaySound(dir.File("bet.wav"), false, false));
  EXPECT_FALSE(backend.PlaySound(dir.File("bet.wav"), false, true));
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss / 1024 - peak_before_mb, 100);
}

TEST(RealSound, WithoutADeviceEveryPlayFailsQuietly) {
  TempDir dir;
  WriteBytes(dir.File("short.wav"), EncodeSilentWav(100));
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // What the backend says on stderr is caught in a file.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  std::FILE* caught = std::freopen(dir.File("stderr.txt").c_str(), "w", stderr);
  ASSERT_NE(caught, nullptr);
  bool any_played = false;
  {
    sdl::SdlSound sound;
    qtui::QtBackend backend(real_test::TestArgc(), real_test::TestArgv(), sound);
    qtui::ScreenProbe probe(backend);
    for (int i = 0; i < 3; ++i) {
      any_played = backend.PlaySound(dir.File("short.wav"), false, i % 2 == 0) || any_played;
    }
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(any_played);
  // Said once: after a failure the device is not tried again.
  std::ifstream in(dir.File("stderr.txt"));
  std::stringstream text;
  text << in.rdbuf();
  int sound_lines = 0;
  std::string line;
  while (std::getline(text, line)) sound_lines += line.find("sound") != std::string::npos;
  EXPECT_EQ(sound_lines, 1) << text.str();
}

}  // namespace
