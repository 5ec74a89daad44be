#include "persistence/score_record.h"

#include <algorithm>

namespace {
constexpr std::array<std::uint8_t, 4> kTag = {'Z', 'D', 'K', '1'};

void PutLittleEndian(std::uint8_t* out, std::int32_t value) {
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
}  // namespace

ScoreFileBytes EncodeScoreFile(std::int32_t credits, std::int32_t hiscore) {
  ScoreFileBytes bytes{};
  bytes[0] = LowByte(credits);
  bytes[1] = LowByte(hiscore);
  std::copy(kTag.begin(), kTag.end(), bytes.begin() + kScoreLowBytes);
  PutLittleEndian(bytes.data() + kScoreLowBytes + 4, credits);
  PutLittleEndian(bytes.data() + kScoreLowBytes + 8, hiscore);
  return bytes;
}

std::int32_t MergeLowByte(std::int32_t value, std::uint8_t low) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(value) & ~0xFFu) | low);
}

std::optional<WholeScores> DecodeScoreExtension(std::uint8_t credits_low, std::uint8_t hiscore_low,
                                                const ScoreExtensionBytes& extension) {
  if (!std::equal(kTag.begin(), kTag.end(), extension.begin())) return std::nullopt;
  const WholeScores whole{GetLittleEndian(extension.data() + 4),
                          GetLittleEndian(extension.data() + 8)};
  if (LowByte(whole.Credits) != credits_low || LowByte(whole.HiScore) != hiscore_low) {
    return std::nullopt;
  }
  // No game reaches a negative count or one near the 32-bit limit that every credit
  // counted in moves towards; a file claiming one was not written by us.
  const auto in_range = [](std::int32_t v) { return v >= 0 && v <= kLargestWholeScore; };
  if (!in_range(whole.Credits) || !in_range(whole.HiScore)) return std::nullopt;
  return whole;
}
