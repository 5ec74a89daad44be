/*
 * Writes a 44-byte RIFF header and then the samples, each number low byte first through Put16 and
 * Put32, so the host's own byte order does not matter.
 */
#include "tools/make_sounds/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sound {
namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WriteWave(const std::string& path, const Buffer& buffer) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(buffer.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, and 236 is
  // written here.
  Put32(out, 36 + data_bytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);  // bytes per second
  Put16(out, 2);                // bytes per sample frame
  Put16(out, 16);               // bits per sample
  out.write("data", 4);
  Put32(out, data_bytes);
  for (float s : buffer) {
    const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
    // Scaling by 32767 keeps both signs symmetrical and within 16 bits: -1 becomes -32767, stored
    // as the bit pattern 0x8001.
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))));
  }
  return static_cast<bool>(out);
}

}  // namespace sound
