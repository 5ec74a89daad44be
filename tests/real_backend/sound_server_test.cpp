// Sound on a real sound server: a PulseAudio daemon of the test's own, with a null sink
// whose monitor the test records. The game's stream is listed under the game's name
// with its icon while it plays, what it plays reaches the sink, and once the sounds have
// stopped for about two seconds the stream is gone, so the server can rest.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/sdl/sdl_sound.h"
#include "tests/real_backend/real_program.h"
#include "tests/support/qt/screen_probe.h"
#include "tests/support/test_files.h"

extern char** environ;

namespace {

using testing_support::TempDir;

// Runs a shell command line; its standard output.
std::string Output(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

bool Installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The daemon, in a directory of its own; the test process and the tools it runs talk
// to it through PULSE_SERVER, and SDL is told to use it.
class OwnSoundServer {
 public:
  OwnSoundServer() {
    setenv("PULSE_RUNTIME_PATH", dir_.File("pulse").c_str(), 1);
    setenv("PULSE_STATE_PATH", dir_.File("state").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + dir_.File("pulse/native")).c_str(), 1);
    if (const char* driver = getenv("SDL_AUDIODRIVER")) driver_ = driver;
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    std::vector<std::string> args = {"pulseaudio",
                                     "-n",
                                     "--daemonize=no",
                                     "--exit-idle-time=-1",
                                     "--use-pid-file=no",
                                     "--load=module-null-sink sink_name=game_test",
                                     "--load=module-native-protocol-unix"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, dir_.File("server.log").c_str(),
                                     O_WRONLY | O_CREAT, 0644);
    if (posix_spawnp(&pid_, "pulseaudio", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    for (int i = 0; i < 100 && pid_ && !Up(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~OwnSoundServer() {
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    unsetenv("PULSE_SERVER");
    if (driver_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", driver_.c_str(), 1);
    }
  }
  bool Up() const { return Output("pactl info").find("Server Name") != std::string::npos; }
  std::string File(const std::string& name) const { return dir_.File(name); }

 private:
  TempDir dir_;
  pid_t pid_ = 0;
  std::string driver_;  // the caller's sound driver, given back at the end
};

// A square wave, loud enough to find on the sink's monitor.
std::vector<std::uint8_t> ToneWav(int ms) {
  std::vector<std::uint8_t> wav = testing_support::EncodeSilentWav(ms);
  constexpr std::size_t kData = 44;  // 8000 samples a second, 16 bits, one channel
  for (std::size_t i = kData, n = 0; i + 1 < wav.size(); i += 2, ++n) {
    const std::int16_t v = (n / 10) % 2 ? 8000 : -8000;
    wav[i] = static_cast<std::uint8_t>(v & 0xFF);
    wav[i + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  }
  return wav;
}

// The loudest sample of a raw recording of signed 16-bit little-endian samples.
int Loudest(const std::vector<std::uint8_t>& raw) {
  int loudest = 0;
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
    const auto v = static_cast<std::int16_t>(raw[i] | (raw[i + 1] << 8));
    loudest = std::max(loudest, std::abs(static_cast<int>(v)));
  }
  return loudest;
}

TEST(RealSoundServer, TheStreamIsNamedPlaysAndGoesAwayAtRest) {
  if (!Installed("pulseaudio") || !Installed("pactl") || !Installed("parec")) {
    GTEST_SKIP() << "needs pulseaudio and pulseaudio-utils (scripts/install-deps.sh test)";
  }
  OwnSoundServer server;
  ASSERT_TRUE(server.Up()) << "the sound server did not start";
  TempDir dir;
  testing_support::WriteBytes(dir.File("tone.wav"), ToneWav(1500));

  sdl::SdlSound sound;
  qtui::QtBackend backend(real_test::TestArgc(), real_test::TestArgv(), sound);
  qtui::ScreenProbe probe(backend);
  EXPECT_EQ(Output("pactl list short sink-inputs"), "") << "no stream before the first sound";

  // The monitor is recorded from before the sound starts to after it has ended.
  const std::string recording = server.File("monitor.raw");
  std::FILE* recorder = popen(("timeout 2.5 parec --device=game_test.monitor --format=s16le "
                               "--channels=1 --rate=8000 --raw > " +
                               recording)
                                  .c_str(),
                              "w");
  ASSERT_NE(recorder, nullptr);
  probe.RunEventsFor(300);
  ASSERT_TRUE(backend.PlaySound(dir.File("tone.wav"), false, true));
  probe.RunEventsFor(300);
  const std::string inputs = Output("pactl list sink-inputs");
  EXPECT_NE(inputs.find("application.name = \"ZANDORIK\""), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("media.name = \"ZANDORIK\""), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("application.icon_name = \"zandorik\""), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("Corked: no"), std::string::npos) << inputs;
  pclose(recorder);
  EXPECT_GT(Loudest(testing_support::ReadBytes(recording)), 4000) << "the tone reached the sink";

  // About two seconds after the sound has ended, the stream is gone.
  EXPECT_TRUE(real_test::WaitUntil(
      probe, [&] { return !probe.SoundDevice(); }, 4000));
  EXPECT_EQ(Output("pactl list short sink-inputs"), "");
}

}  // namespace
