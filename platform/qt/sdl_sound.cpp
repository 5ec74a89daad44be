#include "platform/qt/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace qtui {

namespace {
constexpr int kChannel = 0;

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
}  // namespace

SdlSound::SdlSound() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A file cut short is a failed play, not a shorter sound.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  std::string problem;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = SDL_GetError();
    } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      problem = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_AllocateChannels(1);
      open_ = true;
    }
  }
  if (!open_) std::fprintf(stderr, "zandorik: no sound (%s)\n", problem.c_str());
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, loaded] : loaded_) Mix_FreeChunk(loaded.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    Mix_HaltChannel(kChannel);
    Mix_FreeChunk(it->second.chunk);
    loaded_.erase(it);
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return nullptr;
  loaded_[path] = Loaded{modified, st.st_size, chunk};
  return chunk;
}

bool SdlSound::Start(const std::string& path, bool loop) {
  if (!open_) return false;
  Mix_Chunk* chunk = ChunkFor(path);
  if (!chunk) return false;
  Mix_HaltChannel(kChannel);
  return Mix_PlayChannel(kChannel, chunk, loop ? -1 : 0) == kChannel;
}

bool SdlSound::Playing() const {
  return open_ && Mix_Playing(kChannel) != 0;
}

}  // namespace qtui
