#include "platform/wav_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_source.h"
#include "platform/regular_file.h"

namespace plat {

namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatIeeeFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}
bool IsTag(const std::uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

// Reads the "fmt " chunk's body; false when it is too short to hold what it claims.
bool ReadFormat(const std::uint8_t* body, std::uint32_t size, WaveInfo& info) {
  if (size < 16) return false;
  info.format_tag = U16(body);
  info.channels = U16(body + 2);
  info.sample_rate = static_cast<int>(std::min<std::uint32_t>(U32(body + 4), 0x7FFFFFFF));
  info.block_align = U16(body + 12);
  info.bits_per_sample = U16(body + 14);
  if (info.format_tag == kFormatExtensible) {
    // The extension (22 bytes after its own size field) ends in the sub-format's GUID,
    // whose first two bytes are the format tag proper.
    if (size < 40) return false;
    info.format_tag = U16(body + 24);
  }
  return true;
}

// Better than the old way: a header is not trusted beyond what a sound of the game can
// be. A rate of 1 Hz (which the player would stretch to the device's rate, tens of
// thousands of times the file's size) or an hour of sound held BET or a spin for as long
// and filled the memory; such a file is now as unplayable as a garbage one. So is one
// with more samples than any sound of the game needs (see kMostSoundBytes), which the
// player would read, hold and convert whole before the first sample sounded.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;
constexpr int kMostChannels = 8;
constexpr std::uint32_t kLongestSoundMs = 60'000;

bool Playable(const WaveInfo& info) {
  const int bits = info.bits_per_sample;
  const bool sample_ok =
      (info.format_tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
      (info.format_tag == kFormatIeeeFloat && bits == 32);
  return sample_ok && info.channels >= 1 && info.channels <= kMostChannels &&
         info.sample_rate >= kLowestRate && info.sample_rate <= kHighestRate &&
         info.block_align == info.channels * bits / 8 && info.DurationMs() <= kLongestSoundMs &&
         info.data_bytes <= kMostSoundBytes;
}

// The chunks are read one header at a time, and of their bodies only the format's: the
// sound data itself is never read here.
std::optional<WaveInfo> ParseFrom(const ByteSource& source) {
  const std::uint64_t size = source.Size();
  std::uint8_t riff[12];
  if (size < 12 || !source.Read(0, sizeof riff, riff) || !IsTag(riff, "RIFF") ||
      !IsTag(riff + 8, "WAVE")) {
    return std::nullopt;
  }
  // The RIFF size field is often wrong; the chunks are walked to the end of the file.
  WaveInfo info;
  bool have_format = false, have_data = false;
  std::uint64_t at = 12;
  while (!(have_format && have_data) && size - at >= 8) {
    std::uint8_t chunk[8];
    if (!source.Read(at, sizeof chunk, chunk)) return std::nullopt;
    const std::uint32_t chunk_size = U32(chunk + 4);
    const std::uint64_t body_at = at + 8;
    const bool complete = chunk_size <= size - body_at;
    if (IsTag(chunk, "fmt ") && !have_format) {
      if (!complete) return std::nullopt;
      // All of the format that is looked at lies in its first 40 bytes.
      std::uint8_t body[40] = {};
      const std::size_t wanted = std::min<std::size_t>(chunk_size, sizeof body);
      if (!source.Read(body_at, wanted, body) || !ReadFormat(body, chunk_size, info)) {
        return std::nullopt;
      }
      have_format = true;
    } else if (IsTag(chunk, "data") && !have_data) {
      if (!complete) return std::nullopt;  // cut short: not played at all
      info.data_bytes = chunk_size;
      have_data = true;
    }
    if (!complete) break;
    // Chunks start on even offsets: an odd-sized body is followed by a pad byte.
    const std::uint64_t next = body_at + chunk_size + (chunk_size & 1);
    if (next > size) break;
    at = next;
  }
  if (!have_format || !have_data || !Playable(info)) return std::nullopt;
  return info;
}

}  // namespace

std::uint32_t WaveInfo::DurationMs() const {
  const std::uint64_t bytes_per_second =
      std::uint64_t(sample_rate) * channels * bits_per_sample / 8;
  if (bytes_per_second == 0) return 0;
  const std::uint64_t ms =
      (std::uint64_t{data_bytes} * 1000 + bytes_per_second - 1) / bytes_per_second;
  // Only a sound of a few bytes a second could last longer than 49 days.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(ms, 0xFFFFFFFF));
}

std::optional<WaveInfo> ParseWave(const std::uint8_t* data, std::size_t size) {
  return ParseFrom(MemorySource(data, size));
}

std::optional<WaveInfo> ReadWaveFile(const std::string& path) {
  const auto file = RegularFile::Open(path);
  if (!file) return std::nullopt;
  return ParseFrom(*file);
}

}  // namespace plat
