#pragma once
// The real sound device, on SDL2_mixer: one channel, so a new sound cuts off the one that is
// playing, as the old sound service did. Loaded sounds are kept per file and loaded
// again only when the file changes.
//
// The device is open only while sounds play: the first sound opens it, and it is closed
// once nothing has sounded for a while (the owner calls CloseIfSilent when CloseDueMs
// says), so a game at rest has no audio thread waking and holds no stream at the sound
// server, which can then suspend the sound card. The stream carries the game's name, icon
// and role ("game"), for the desktop's mixer, on SDL's pulseaudio and pipewire drivers
// alike. When no device can be opened, it says so once on stderr and every play fails
// quietly from then on.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/sound_device.h"

struct Mix_Chunk;

namespace sdl {

struct SdlLibrary;

class SdlSound : public plat::SoundDevice {
 public:
  // How long the device stays open after the last sound has ended.
  static constexpr std::int64_t kCloseAfterSilenceMs = 2000;

  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // plat::SoundDevice
  bool Start(const std::string& path, bool loop) override;
  bool Playing() const override;
  void Stop() override;
  bool Open() const override { return open_; }
  std::int64_t CloseDueMs() const override;
  void CloseIfSilent() override;

 private:
  struct Loaded {
    std::int64_t modified_ns = 0;
    std::int64_t size = 0;
    Mix_Chunk* chunk = nullptr;
  };
  // The format the device plays in: chunks are kept in it, so a device opened again in
  // another one needs them loaded anew.
  struct Format {
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    bool operator==(const Format&) const = default;
  };
  bool OpenDevice();
  void CloseDevice();
  void FreeChunks();
  Mix_Chunk* ChunkFor(const std::string& path);

  const SdlLibrary* sdl_ = nullptr;  // loaded with the first sound
  bool open_ = false;
  bool failed_ = false;
  Format format_;
  std::int64_t silent_from_ms_ = 0;  // when the last sound started will have ended
  std::map<std::string, Loaded> loaded_;
};

}  // namespace sdl
