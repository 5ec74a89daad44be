#include "platform/sdl/sdl_sound.h"

#include "platform/sdl/sdl_library.h"
#include "platform/wav_reader.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace sdl {

namespace {
constexpr int kChannel = 0;

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Some audio libraries report a missing device with several lines of their own on
// stderr; the player is told once, in one line, and the game goes on silently.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

// How long `chunk` sounds once, in the device's format.
std::int64_t LengthMs(const Mix_Chunk* chunk, int frequency, std::uint16_t format, int channels) {
  const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frame_bytes <= 0 || frequency <= 0) return 0;
  return std::int64_t{chunk->alen} / frame_bytes * 1000 / frequency;
}
void SetHints(const SdlLibrary& sdl) {
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A file cut short is a failed play, not a shorter sound.
  sdl.SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  // What the desktop's mixer lists, so that the player finds the game there.
  sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "ZANDORIK");
  sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "ZANDORIK");
  sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
}
}  // namespace

SdlSound::SdlSound() {
  // The sound servers' client libraries take what SDL has no hint for from the
  // environment; whatever the player has set there stays. PulseAudio's (also PipeWire's
  // PulseAudio service, through SDL's pulseaudio driver): the icon, and the role, which
  // SDL's role hint gives only to its pipewire driver.
  setenv("PULSE_PROP_application.icon_name", "zandorik", 0);
  setenv("PULSE_PROP_media.role", "game", 0);
  // PipeWire's own (SDL's pipewire driver), which takes the role from the hint.
  setenv("PIPEWIRE_PROPS", "{ application.icon_name = zandorik }", 0);
}

SdlSound::~SdlSound() {
  CloseDevice();
  FreeChunks();
}

bool SdlSound::OpenDevice() {
  if (open_) return true;
  if (failed_) return false;
  std::string problem;
  {
    QuietStderr quiet;
    if (!sdl_) {
      sdl_ = LoadSdlLibrary(problem);  // else `problem` says why there is none
      if (sdl_) SetHints(*sdl_);
    }
    if (sdl_ && sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = sdl_->GetError();
    } else if (sdl_ && sdl_->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      problem = sdl_->GetError();
      sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    } else if (sdl_) {
      sdl_->AllocateChannels(1);
      open_ = true;
    }
  }
  if (!open_) {
    failed_ = true;
    std::fprintf(stderr, "zandorik: no sound (%s)\n", problem.c_str());
    return false;
  }
  Format now;
  sdl_->QuerySpec(&now.frequency, &now.format, &now.channels);
  if (now != format_) FreeChunks();
  format_ = now;
  return true;
}

void SdlSound::CloseDevice() {
  if (!open_) return;
  sdl_->HaltChannel(-1);
  sdl_->CloseAudio();
  // The audio subsystem goes too: on a sound server, that ends the connection.
  sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void SdlSound::FreeChunks() {
  for (auto& [path, loaded] : loaded_) sdl_->FreeChunk(loaded.chunk);
  loaded_.clear();
}

Mix_Chunk* SdlSound::ChunkFor(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return nullptr;
  const std::int64_t modified =
      std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
  auto it = loaded_.find(path);
  if (it != loaded_.end()) {
    if (it->second.modified_ns == modified && it->second.size == st.st_size)
      return it->second.chunk;
    // The chunk may be the one sounding: stop it before letting it go.
    sdl_->HaltChannel(kChannel);
    sdl_->FreeChunk(it->second.chunk);
    loaded_.erase(it);
  }
  // The mixer reads and converts the whole file before anything sounds: only a file whose
  // header promises a sound of the game's size gets that far.
  if (!plat::ReadWaveFile(path)) return nullptr;
  Mix_Chunk* chunk = sdl_->LoadWAV(path.c_str());
  if (!chunk) return nullptr;
  loaded_[path] = Loaded{modified, st.st_size, chunk};
  return chunk;
}

bool SdlSound::Start(const std::string& path, bool loop) {
  if (!OpenDevice()) return false;
  Mix_Chunk* chunk = ChunkFor(path);
  if (!chunk) return false;
  sdl_->HaltChannel(kChannel);
  if (sdl_->PlayChannel(kChannel, chunk, loop ? -1 : 0) != kChannel) return false;
  silent_from_ms_ =
      SteadyMs() + LengthMs(chunk, format_.frequency, format_.format, format_.channels);
  return true;
}

bool SdlSound::Playing() const {
  return open_ && sdl_->Playing(kChannel) != 0;
}

void SdlSound::Stop() {
  if (open_) sdl_->HaltChannel(kChannel);
}

std::int64_t SdlSound::CloseDueMs() const {
  if (!open_) return -1;
  // A sound still playing (a loop, or a device running late) is looked at again later.
  const std::int64_t from = Playing() ? std::max(silent_from_ms_, SteadyMs()) : silent_from_ms_;
  return from + kCloseAfterSilenceMs;
}

void SdlSound::CloseIfSilent() {
  if (open_ && !Playing() && SteadyMs() >= CloseDueMs()) CloseDevice();
}

}  // namespace sdl
