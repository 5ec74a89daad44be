/*
 * Turns the credits and the hi-score into the bytes of the score file and back, without any I/O.
 * Encoding takes its tag from the first entry of the version table; decoding looks a tag up in the
 * same table and hands the bytes after it to that entry's decoder. The low bytes in front double
 * as a check on the record, so both directions derive them with the same function.
 */
#include "persistence/score_record.h"

#include <algorithm>
#include <iterator>

namespace {

void PutLittleEndian(std::uint8_t* out, std::int32_t value) {
  // Shifts of an unsigned copy give the same byte order on every machine: 1000 becomes E8 03 00
  // 00.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetLittleEndian(const std::uint8_t* in) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

std::uint8_t LowByte(std::int32_t value) {
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

std::optional<WholeScores> DecodeVersion1(std::uint8_t credits_low, std::uint8_t hiscore_low,
                                          const std::uint8_t* fields) {
  const WholeScores whole{GetLittleEndian(fields), GetLittleEndian(fields + 4)};
  // If only byte 0 was rewritten, from 300 credits (2C) to 301 (2D), the record still says 2C and
  // is dropped.
  if (LowByte(whole.Credits) != credits_low || LowByte(whole.HiScore) != hiscore_low) {
    return std::nullopt;
  }
  // No game reaches a negative count or one near the 32-bit limit that every credit
  // counted in moves towards; a file claiming one was not written by us.
  const auto in_range = [](std::int32_t v) { return v >= 0 && v <= kLargestWholeScore; };
  if (!in_range(whole.Credits) || !in_range(whole.HiScore)) return std::nullopt;
  return whole;
}

// Every version this game reads; the first is the one it writes. A version with more
// fields goes in front with its own tag, size and decoder.
constexpr ScoreRecordVersion kVersions[] = {
    {{'Z', 'D', 'K', '1'}, kScoreFieldsSize, DecodeVersion1},
};
static_assert(std::all_of(std::begin(kVersions), std::end(kVersions),
                          [](const ScoreRecordVersion& v) {
                            return v.fields_size <= kLargestScoreFields;
                          }));

}  // namespace

const ScoreRecordVersion* FindScoreRecordVersion(const ScoreTag& tag) {
  for (const ScoreRecordVersion& version : kVersions) {
    if (version.tag == tag) return &version;
  }
  return nullptr;
}

ScoreFileBytes EncodeScoreFile(std::int32_t credits, std::int32_t hiscore) {
  ScoreFileBytes bytes{};
  bytes[0] = LowByte(credits);
  bytes[1] = LowByte(hiscore);
  // The fields below are laid out for this entry, so a new first entry needs this function changed
  // with it.
  const ScoreTag& tag = kVersions[0].tag;
  std::copy(tag.begin(), tag.end(), bytes.begin() + kScoreLowBytes);
  std::uint8_t* fields = bytes.data() + kScoreLowBytes + kScoreTagSize;
  PutLittleEndian(fields, credits);
  PutLittleEndian(fields + 4, hiscore);
  return bytes;
}

std::int32_t MergeLowByte(std::int32_t value, std::uint8_t low) {
  // 1000 (0x3E8) with low byte 5 gives 0x305, which is 773.
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(value) & ~0xFFu) | low);
}

std::optional<WholeScores> DecodeScoreRecord(std::uint8_t credits_low, std::uint8_t hiscore_low,
                                             const std::uint8_t* record, std::size_t size) {
  // The copy below reads four bytes whatever the size, so a shorter record has to stop here.
  if (size < kScoreTagSize) return std::nullopt;
  ScoreTag tag;
  std::copy(record, record + kScoreTagSize, tag.begin());
  const ScoreRecordVersion* version = FindScoreRecordVersion(tag);
  // For "ZDK1" this takes 12 bytes or more; bytes past the fields are ignored.
  if (!version || size < kScoreTagSize + version->fields_size) return std::nullopt;
  return version->decode(credits_low, hiscore_low, record + kScoreTagSize);
}
