/*
 * Marks where sounds begin and end by sample index, in a live stream or a whole WAV file. The
 * finder keeps its position and any open burst between calls, so a burst may span blocks of any
 * size. The file reader walks the chunks and feeds the same finder, ending with Finish.
 */
#include "bench/heard_sound/sound_bursts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace bench {

void BurstFinder::Feed(const float* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i, ++at_) {
    const bool loud = std::fabs(samples[i]) > threshold_;
    if (loud) {
      if (!open_) burst_.first = at_;
      open_ = true;
      burst_.last = at_;
    } else if (open_ && at_ - burst_.last >= gap_) {
      open_ = false;
      done_(burst_);
    }
  }
}

void BurstFinder::Finish() {
  if (open_) done_(burst_);
  open_ = false;
}

std::vector<Burst> BurstsInWav(const char* path, float threshold, double gap_seconds, int& rate) {
  std::vector<Burst> bursts;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return bursts;
  std::vector<unsigned char> bytes;
  unsigned char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  const auto u32 = [&](std::size_t at) {
    return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16;
  };
  int channels = 0, bits = 0;
  // Chunks start after the 12-byte RIFF header. "fmt " must precede "data", which is skipped until
  // the format is known.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = u32(at + 4);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 24 <= bytes.size()) {
      channels = u16(at + 10);
      rate = static_cast<int>(u32(at + 12));
      bits = u16(at + 22);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0 && bits == 16 && channels > 0) {
      BurstFinder finder(threshold, static_cast<std::int64_t>(gap_seconds * rate),
                         [&](const Burst& b) { bursts.push_back(b); });
      const std::size_t end = std::min<std::size_t>(bytes.size(), at + 8 + size);
      // Steps a whole frame but reads only its first sample.
      for (std::size_t i = at + 8; i + 2 * channels <= end; i += 2 * channels) {
        const float v = static_cast<std::int16_t>(u16(i)) / 32768.0f;
        finder.Feed(&v, 1);
      }
      finder.Finish();
      break;
    }
    // Chunks are padded to an even length.
    at += 8 + size + (size & 1);
  }
  return bursts;
}

}  // namespace bench
