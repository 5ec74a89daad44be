// Sound on a real sound server of the test's own, with a null sink whose monitor the test
// records: a PulseAudio daemon (SDL's pulseaudio driver), and PipeWire with its
// PulseAudio service and its session manager, as Debian's desktop runs it (SDL's
// pulseaudio driver and its pipewire driver). On each, the game's stream is listed under
// the game's name with its icon and the role "game" while it plays, what it plays reaches
// the sink, and once the sounds have stopped for about two seconds the stream is gone, so
// the server can rest.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ostream>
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

bool Installed(const std::vector<std::string>& programs) {
  for (const std::string& program : programs) {
    if (std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) != 0) return false;
  }
  return true;
}

enum class Server { kPulseAudio, kPipeWire };

struct Case {
  Server server;
  const char* driver;  // SDL's
  const char* name;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// The server, in a directory of its own, in a process group of its own (PipeWire is
// three programs and a message bus); the test process and the tools it runs talk to it
// through PULSE_SERVER (and PIPEWIRE_RUNTIME_DIR), and SDL is told which driver to use.
class OwnSoundServer {
 public:
  OwnSoundServer(Server server, const char* driver) {
    const std::string pulse_dir = dir_.File("pulse");
    setenv("PULSE_RUNTIME_PATH", pulse_dir.c_str(), 1);
    setenv("PULSE_STATE_PATH", dir_.File("state").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + pulse_dir + "/native").c_str(), 1);
    setenv("PIPEWIRE_RUNTIME_DIR", dir_.path().c_str(), 1);
    if (const char* previous = getenv("SDL_AUDIODRIVER")) driver_ = previous;
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::vector<std::string> args;
    if (server == Server::kPulseAudio) {
      args = {"pulseaudio",
              "-n",
              "--daemonize=no",
              "--exit-idle-time=-1",
              "--use-pid-file=no",
              "--load=module-null-sink sink_name=game_test",
              "--load=module-native-protocol-unix"};
    } else {
      // Everything the three keep goes to the test's directory.
      const std::string d = dir_.path();
      args = {"dbus-run-session", "--", "sh", "-c",
              "export XDG_RUNTIME_DIR='" + d + "' HOME='" + d + "' XDG_CONFIG_HOME='" + d +
                  "/config' XDG_STATE_HOME='" + d + "/state'; pipewire & sleep 0.3; " +
                  "wireplumber & pipewire-pulse & wait"};
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, dir_.File("server.log").c_str(),
                                     O_WRONLY | O_CREAT, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawnp(&pid_, args[0].c_str(), &actions, &attributes, argv.data(), environ) != 0)
      pid_ = 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    for (int i = 0; i < 100 && pid_ && !Up(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (server == Server::kPipeWire && Up()) {
      // The session manager makes the null sink the default once it is there.
      Output("pactl load-module module-null-sink sink_name=game_test");
      Output("pactl set-default-sink game_test");
    }
  }
  ~OwnSoundServer() {
    if (pid_) {
      kill(-pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    unsetenv("PULSE_SERVER");
    unsetenv("PIPEWIRE_RUNTIME_DIR");
    if (driver_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", driver_.c_str(), 1);
    }
  }
  bool Up() const { return Output("pactl info").find("Server Name") != std::string::npos; }
  bool HasSink() const {
    return Output("pactl list short sinks").find("game_test") != std::string::npos;
  }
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

class RealSoundServer : public testing::TestWithParam<Case> {};

TEST_P(RealSoundServer, TheStreamIsNamedPlaysAndGoesAwayAtRest) {
  const Case c = GetParam();
  const std::vector<std::string> needs =
      c.server == Server::kPulseAudio
          ? std::vector<std::string>{"pulseaudio", "pactl", "parec"}
          : std::vector<std::string>{"pipewire",         "wireplumber", "pipewire-pulse",
                                     "dbus-run-session", "pactl",       "parec"};
  if (!Installed(needs)) {
    GTEST_SKIP() << "needs the sound server's packages (scripts/install-deps.sh test)";
  }
  OwnSoundServer server(c.server, c.driver);
  ASSERT_TRUE(server.Up()) << "the sound server did not start";
  ASSERT_TRUE(server.HasSink()) << "no null sink";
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
  EXPECT_NE(inputs.find("media.role = \"game\""), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("Corked: no"), std::string::npos) << inputs;
  pclose(recorder);
  EXPECT_GT(Loudest(testing_support::ReadBytes(recording)), 4000) << "the tone reached the sink";

  // About two seconds after the sound has ended, the stream is gone.
  EXPECT_TRUE(real_test::WaitUntil(
      probe, [&] { return !probe.SoundDevice(); }, 4000));
  EXPECT_EQ(Output("pactl list short sink-inputs"), "");
}

INSTANTIATE_TEST_SUITE_P(
    OwnServers, RealSoundServer,
    testing::Values(Case{Server::kPulseAudio, "pulseaudio", "PulseAudio"},
                    Case{Server::kPipeWire, "pulseaudio", "PipeWireThroughPulseAudioDriver"},
                    Case{Server::kPipeWire, "pipewire", "PipeWireThroughPipeWireDriver"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
