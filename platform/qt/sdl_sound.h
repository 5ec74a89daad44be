#pragma once
// The sound device, on SDL2_mixer: one channel, so a new sound cuts off the one that is
// playing, as the old sound service did. Loaded sounds are kept per file and loaded
// again only when the file changes. Without a device every play fails quietly.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace qtui {

class SdlSound {
 public:
  // Opens the device. When there is none, says so once on stderr and stays silent.
  SdlSound();
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool HasDevice() const { return open_; }

  // Starts the WAV file at `path` (looping until cut off, if `loop`), cutting off what
  // plays. False when there is no device or the file cannot be loaded completely.
  bool Start(const std::string& path, bool loop);
  // Whether the last sound started is still sounding.
  bool Playing() const;

 private:
  struct Loaded {
    std::int64_t modified_ns = 0;
    std::int64_t size = 0;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::string& path);

  bool open_ = false;
  std::map<std::string, Loaded> loaded_;
};

}  // namespace qtui
