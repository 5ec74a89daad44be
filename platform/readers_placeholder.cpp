// Stands in for the BMP and WAV readers until they land.
#include "platform/bmp_reader.h"
#include "platform/errors.h"
#include "platform/wav_reader.h"

namespace plat {
Bitmap DecodeBmp(const std::uint8_t*, std::size_t) {
  throw EInvalidGraphic();
}
Bitmap LoadBmpFile(const std::string&, const std::string& shown_name) {
  throw EFOpenError(shown_name);
}
std::uint32_t WaveInfo::DurationMs() const {
  return 0;
}
std::optional<WaveInfo> ParseWave(const std::uint8_t*, std::size_t) {
  return std::nullopt;
}
std::optional<WaveInfo> ReadWaveFile(const std::string&) {
  return std::nullopt;
}
}  // namespace plat
