// The sound header reader on small WAV files written here: which files can be played,
// and how long they last.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/wav_reader.h"
#include "tests/platform_readers/bmp_test_support.h"

namespace readers_test {
namespace {

struct Chunk {
  std::string id;
  Bytes body;
  // The size field when it should not match the body (a lying or cut-short chunk).
  std::int64_t declared_size = -1;
};

// A RIFF WAVE file of the given chunks, each odd body followed by its pad byte.
Bytes Riff(const std::vector<Chunk>& chunks, const char* form = "WAVE") {
  Bytes body(form, form + 4);
  for (const Chunk& c : chunks) {
    body.insert(body.end(), c.id.begin(), c.id.end());
    Append32(body, c.declared_size >= 0 ? static_cast<std::uint32_t>(c.declared_size)
                                        : static_cast<std::uint32_t>(c.body.size()));
    body.insert(body.end(), c.body.begin(), c.body.end());
    if (c.body.size() % 2 == 1) body.push_back(0);
  }
  Bytes file = {'R', 'I', 'F', 'F'};
  Append32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

struct Format {
  int tag = 1;
  int channels = 1;
  std::uint32_t rate = 8000;
  int bits = 8;
  int block_align = -1;    // -1: channels * bits / 8
  int sub_format = -1;     // set: WAVE_FORMAT_EXTENSIBLE with this sub-format
  std::size_t cut_to = 0;  // set: the fmt body is only this long
};

Chunk Fmt(const Format& f) {
  Bytes b;
  const int align = f.block_align >= 0 ? f.block_align : f.channels * f.bits / 8;
  Append16(b, f.sub_format >= 0 ? 0xFFFE : f.tag);
  Append16(b, f.channels);
  Append32(b, f.rate);
  Append32(b, f.rate * align);
  Append16(b, align);
  Append16(b, f.bits);
  if (f.sub_format >= 0) {
    Append16(b, 22);      // extension size
    Append16(b, f.bits);  // valid bits
    Append32(b, 0x3);     // speaker mask
    Append16(b, f.sub_format);
    const std::uint8_t guid_rest[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    b.insert(b.end(), std::begin(guid_rest), std::end(guid_rest));
  }
  if (f.cut_to) b.resize(f.cut_to);
  return {"fmt ", b};
}
Chunk Data(std::size_t bytes) {
  return {"data", Bytes(bytes, 0x80)};
}

std::optional<plat::WaveInfo> Parse(const Bytes& file) {
  return plat::ParseWave(file.data(), file.size());
}

TEST(WavReader, ReadsTheFormatAndTheLengthOfTheSamples) {
  const auto info = Parse(Riff({Fmt({.channels = 2, .rate = 44100, .bits = 16}), Data(1764)}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->format_tag, 1);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sample_rate, 44100);
  EXPECT_EQ(info->bits_per_sample, 16);
  EXPECT_EQ(info->block_align, 4);
  EXPECT_EQ(info->data_bytes, 1764u);
  EXPECT_EQ(info->DurationMs(), 10u);
}

TEST(WavReader, DurationRoundsUpToWholeMilliseconds) {
  // 8000 bytes a second: one byte is an eighth of a millisecond.
  const struct {
    std::size_t bytes;
    std::uint32_t ms;
  } cases[] = {{0, 0}, {1, 1}, {8, 1}, {9, 2}, {8000, 1000}, {8001, 1001}};
  for (const auto& c : cases) {
    const auto info = Parse(Riff({Fmt({}), Data(c.bytes)}));
    ASSERT_TRUE(info) << c.bytes;
    EXPECT_EQ(info->DurationMs(), c.ms) << c.bytes << " bytes";
  }
  // Four gigabytes of 8-bit mono at 1 Hz does not overflow.
  plat::WaveInfo huge{.format_tag = 1,
                      .channels = 1,
                      .sample_rate = 1,
                      .bits_per_sample = 8,
                      .block_align = 1,
                      .data_bytes = 0xFFFFFFFF};
  EXPECT_EQ(huge.DurationMs(), 0xFFFFFFFFu);  // saturates rather than wrapping
}

TEST(WavReader, PlayableFormats) {
  const struct {
    const char* what;
    Format format;
    int tag;
  } cases[] = {
      {"PCM 8", {.bits = 8}, 1},
      {"PCM 24, 6 channels", {.channels = 6, .bits = 24}, 1},
      {"PCM 32 at 192 kHz", {.rate = 192000, .bits = 32}, 1},
      {"float 32, 8 channels", {.tag = 3, .channels = 8, .bits = 32}, 3},
      {"extensible PCM 16", {.bits = 16, .sub_format = 1}, 1},
      {"extensible float", {.bits = 32, .sub_format = 3}, 3},
  };
  for (const auto& c : cases) {
    const auto info = Parse(Riff({Fmt(c.format), Data(64)}));
    ASSERT_TRUE(info) << c.what;
    EXPECT_EQ(info->format_tag, c.tag) << c.what;
  }
}

TEST(WavReader, WalksPastOtherChunksAndTheirPadBytes) {
  const auto info = Parse(
      Riff({{"LIST", Bytes(5, 'x')}, Fmt({}), {"fact", Bytes(3, 1)}, {"junk", Bytes(0)}, Data(9)}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->data_bytes, 9u);
  // Data before the format, and a last odd chunk whose pad byte the file leaves out.
  Bytes data_first = Riff({Data(7), Fmt({})});
  EXPECT_TRUE(Parse(data_first));
  Bytes unpadded = Riff({Fmt({}), Data(7)});
  unpadded.pop_back();
  ASSERT_TRUE(Parse(unpadded));
  EXPECT_EQ(Parse(unpadded)->data_bytes, 7u);
  // The RIFF size field is not trusted.
  Bytes wrong_size = Riff({Fmt({}), Data(8)});
  wrong_size[4] = 4;
  wrong_size[5] = wrong_size[6] = wrong_size[7] = 0;
  EXPECT_TRUE(Parse(wrong_size));
}

TEST(WavReader, FilesThatCannotBePlayed) {
  Bytes cut_data = Riff({Fmt({}), Data(100)});
  cut_data.resize(cut_data.size() - 1);
  Bytes not_riff = Riff({Fmt({}), Data(8)});
  not_riff[0] = 'X';
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"only the RIFF header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}},
      {"not RIFF", not_riff},
      {"not WAVE", Riff({Fmt({}), Data(8)}, "AVI ")},
      {"no chunks", Riff({})},
      {"no fmt", Riff({Data(8)})},
      {"no data", Riff({Fmt({})})},
      {"data cut short by a byte", cut_data},
      {"data size past the end", Riff({Fmt({}), {"data", Bytes(8), 0xFFFFFFFF}})},
      {"fmt cut short", Riff({{"fmt ", Bytes(4), 16}})},
      {"fmt of 14 bytes", Riff({Fmt({.cut_to = 14}), Data(8)})},
      {"extensible fmt of 18 bytes",
       Riff({Fmt({.bits = 16, .sub_format = 1, .cut_to = 18}), Data(8)})},
      {"a chunk size that skips past the end",
       Riff({{"LIST", Bytes(4), 0xFFFFFFF0}, Fmt({}), Data(8)})},
      {"ADPCM", Riff({Fmt({.tag = 2, .bits = 4, .block_align = 256}), Data(8)})},
      {"extensible ADPCM", Riff({Fmt({.bits = 16, .sub_format = 2}), Data(8)})},
      {"PCM 12", Riff({Fmt({.bits = 12, .block_align = 2}), Data(8)})},
      {"PCM 0 bits", Riff({Fmt({.bits = 0, .block_align = 0}), Data(8)})},
      {"float 64", Riff({Fmt({.tag = 3, .bits = 64}), Data(8)})},
      {"float 16", Riff({Fmt({.tag = 3, .bits = 16}), Data(8)})},
      {"no channels", Riff({Fmt({.channels = 0}), Data(8)})},
      {"9 channels", Riff({Fmt({.channels = 9}), Data(9)})},
      {"rate 0", Riff({Fmt({.rate = 0}), Data(8)})},
      // Rates and lengths no sound of the game has: the player would stretch a 1 Hz
      // sound to tens of thousands of times its size, and wait it out.
      {"1 Hz", Riff({Fmt({.rate = 1}), Data(8)})},
      {"rate 7999", Riff({Fmt({.rate = 7999}), Data(8)})},
      {"rate 192001", Riff({Fmt({.rate = 192001}), Data(8)})},
      {"a minute and a millisecond", Riff({Fmt({}), Data(8000 * 60 + 8)})},
      {"rate 2^32-1", Riff({Fmt({.rate = 0xFFFFFFFF}), Data(8)})},
      {"block align not a frame",
       Riff({Fmt({.channels = 2, .bits = 16, .block_align = 3}), Data(8)})},
  };
  for (const auto& c : cases) EXPECT_FALSE(Parse(c.file)) << c.what;
  EXPECT_FALSE(plat::ParseWave(nullptr, 0));
}

TEST(WavReader, EveryCutThroughAFileIsUnplayable) {
  const Bytes whole = Riff({{"LIST", Bytes(3, 'x')}, Fmt({.bits = 16, .sub_format = 1}), Data(10)});
  ASSERT_TRUE(Parse(whole));
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(plat::ParseWave(whole.data(), size)) << "cut to " << size;
  }
}

TEST(WavReader, ReadsFilesByPath) {
  const std::string path = testing::TempDir() + "/beep.wav";
  const Bytes file = Riff({Fmt({}), Data(80)});
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(file.data(), 1, file.size(), out);
  std::fclose(out);
  const auto info = plat::ReadWaveFile(path);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->DurationMs(), 10u);
  std::remove(path.c_str());
  EXPECT_FALSE(plat::ReadWaveFile(path));
  EXPECT_FALSE(plat::ReadWaveFile(testing::TempDir()));
  // A named pipe is no sound file (and opening it must not wait for a writer).
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  EXPECT_FALSE(plat::ReadWaveFile(path));
  std::remove(path.c_str());
}

TEST(WavReader, AMinuteIsTheLongestSound) {
  EXPECT_EQ(Parse(Riff({Fmt({}), Data(8000 * 60)}))->DurationMs(), 60'000u);
}

TEST(WavReader, EightMebibytesOfSamplesIsTheLargestSound) {
  // 192 kHz, 8 channels of 32-bit floats: 8 MiB is 1.4 s, well within the minute.
  const Format dense{.tag = 3, .channels = 8, .rate = 192000, .bits = 32};
  const auto largest = Parse(Riff({Fmt(dense), Data(plat::kMostSoundBytes)}));
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->DurationMs(), 1366u);
  EXPECT_FALSE(Parse(Riff({Fmt(dense), Data(plat::kMostSoundBytes + 32)})))
      << "one frame more than 8 MiB";
}

}  // namespace
}  // namespace readers_test
