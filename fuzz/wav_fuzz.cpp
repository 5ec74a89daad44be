// Feeds arbitrary bytes to the sound header reader, which must never crash or read
// out of bounds, and whose answer must describe a file it could play: a rate, channels
// and length a sound of the game can have.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto info = plat::ParseWave(data, size);
  if (info) {
    if (info->channels < 1 || info->channels > 8 || info->sample_rate < 8000 ||
        info->sample_rate > 192000 || info->data_bytes > size || info->DurationMs() > 60'000) {
      std::abort();
    }
  }
  return 0;
}
