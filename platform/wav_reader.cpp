#include "platform/wav_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/whole_file.h"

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

bool Playable(const WaveInfo& info) {
  const int bits = info.bits_per_sample;
  const bool sample_ok =
      (info.format_tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
      (info.format_tag == kFormatIeeeFloat && bits == 32);
  return sample_ok && info.channels >= 1 && info.channels <= 8 && info.sample_rate >= 1 &&
         info.sample_rate <= 384000 && info.block_align == info.channels * bits / 8;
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
  if (data == nullptr || size < 12 || !IsTag(data, "RIFF") || !IsTag(data + 8, "WAVE")) {
    return std::nullopt;
  }
  // The RIFF size field is often wrong; the chunks are walked to the end of the file.
  WaveInfo info;
  bool have_format = false, have_data = false;
  std::size_t at = 12;
  while (!(have_format && have_data) && size - at >= 8) {
    const std::uint8_t* chunk = data + at;
    const std::uint32_t chunk_size = U32(chunk + 4);
    const std::size_t body_at = at + 8;
    const bool complete = chunk_size <= size - body_at;
    if (IsTag(chunk, "fmt ") && !have_format) {
      if (!complete || !ReadFormat(data + body_at, chunk_size, info)) return std::nullopt;
      have_format = true;
    } else if (IsTag(chunk, "data") && !have_data) {
      if (!complete) return std::nullopt;  // cut short: not played at all
      info.data_bytes = chunk_size;
      have_data = true;
    }
    if (!complete) break;
    // Chunks start on even offsets: an odd-sized body is followed by a pad byte.
    const std::uint64_t next = std::uint64_t{body_at} + chunk_size + (chunk_size & 1);
    if (next > size) break;
    at = static_cast<std::size_t>(next);
  }
  if (!have_format || !have_data || !Playable(info)) return std::nullopt;
  return info;
}

std::optional<WaveInfo> ReadWaveFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return ParseWave(bytes->data(), bytes->size());
}

}  // namespace plat
