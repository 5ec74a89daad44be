#pragma once
// The bytes of the score file "pts.dat".
//
//   offset  size  content
//   0       1     Credits modulo 256
//   1       1     HiScore modulo 256
//   2       4     "ZDK1", the tag of the extension
//   6       4     Credits, 32-bit little-endian
//   10      4     HiScore, 32-bit little-endian
//
// The first two bytes are all that every earlier copy of the game wrote and read: a
// reader of them replaces only the low byte of each value and keeps the rest of what it
// has in memory. Those two bytes alone lose everything above 255, so we follow them with
// the tagged extension, which carries both values whole; older readers ignore it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr const char* kScoreFileName = "pts.dat";
inline constexpr std::size_t kScoreLowBytes = 2;
inline constexpr std::size_t kScoreExtensionSize = 12;
inline constexpr std::size_t kScoreFileSize = kScoreLowBytes + kScoreExtensionSize;

using ScoreFileBytes = std::array<std::uint8_t, kScoreFileSize>;
using ScoreExtensionBytes = std::array<std::uint8_t, kScoreExtensionSize>;

// The largest value the extension carries back (nine digits).
inline constexpr std::int32_t kLargestWholeScore = 999'999'999;

struct WholeScores {
  std::int32_t Credits = 0;
  std::int32_t HiScore = 0;
};

// The file as Save writes it.
ScoreFileBytes EncodeScoreFile(std::int32_t credits, std::int32_t hiscore);

// `value` with its bits 0 to 7 replaced by `low` and bits 8 to 31 kept.
std::int32_t MergeLowByte(std::int32_t value, std::uint8_t low);

// The whole values carried by an extension, if it has the tag and its values agree with
// the two low bytes before it and lie from 0 to kLargestWholeScore. A file whose first bytes were
// rewritten by a writer that knows nothing of the extension therefore falls back to the low-byte
// merge.
std::optional<WholeScores> DecodeScoreExtension(std::uint8_t credits_low, std::uint8_t hiscore_low,
                                                const ScoreExtensionBytes& extension);
