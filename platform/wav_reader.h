#pragma once
// Reading the header of a RIFF WAVE file, enough to know whether it can be played and
// how long it sounds. Used by the headless backend (a synchronous sound lasts as long
// as its file) and by the real backend to refuse malformed files before playing them.
// No input crashes the reader or makes it read out of bounds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// The most sample data a playable sound may hold: 8 MiB, 36 times the game's longest
// sound (fan1.wav, 2.6 s, 232 KB) and 47 s of CD-quality stereo. The player reads the
// samples whole and converts them to the device's format before the first one sounds,
// holding several copies meanwhile: a 59-second sound of 192 kHz, 8 channels and 32-bit
// floats (362 MB) took 1.1 GB and held BET for a minute. Together with the minute (which
// bounds the copy in the device's format to about 11 MB) this bounds what one sound costs
// to some tens of megabytes, whatever its format.
inline constexpr std::uint32_t kMostSoundBytes = 8u << 20;

struct WaveInfo {
  int format_tag = 0;  // 1 PCM, 3 IEEE float, ...
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  int block_align = 0;
  std::uint32_t data_bytes = 0;  // bytes of sample data present in the file
  // Length of the sound in whole milliseconds, rounded up (and held at the largest
  // 32-bit value for the rare sound that would last longer).
  std::uint32_t DurationMs() const;
};

// The file's format and length, or nothing when it is not a playable WAV: no RIFF/WAVE
// signature, no "fmt " chunk or no "data" chunk, a format the player does not handle,
// or a data chunk that the file cuts short (a cut-short file is not played).
//
// The chunks are walked to the end of the file (the RIFF size field is often wrong),
// each odd-sized one followed by a pad byte; the first "fmt " and "data" count, in
// either order. Playable: PCM of 8, 16, 24 or 32 bits, or IEEE float of 32 bits, also
// when wrapped in WAVE_FORMAT_EXTENSIBLE (format_tag then holds the sub-format's);
// 1 to 8 channels; 8000 to 192000 samples a second; a block align of one whole frame
// (channels times bytes per sample); at most a minute long, with at most kMostSoundBytes
// of samples. The length comes from those fields, not from the header's bytes-per-second,
// which nothing checks. Only the chunk headers and the format are read, never the sound
// data, and a named pipe or a device by the name is no file (the open never waits on one).
std::optional<WaveInfo> ParseWave(const std::uint8_t* data, std::size_t size);
std::optional<WaveInfo> ReadWaveFile(const std::string& path);

}  // namespace plat
