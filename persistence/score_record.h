#pragma once
// The bytes of the score file "pts.dat".
//
//   offset  size  content
//   0       1     Credits modulo 256
//   1       1     HiScore modulo 256
//   2       4     the record's tag, which names its version
//   6       ...   the fields of that version
//
// The first two bytes are all that every earlier copy of the game wrote and read: a
// reader of them replaces only the low byte of each value and keeps the rest of what it
// has in memory. Those two bytes alone lose everything above 255, so we follow them with
// a tagged record, which older readers ignore. A reader takes the record by its tag:
// one it knows is decoded by that version's own fields, one it does not know (a later
// version's) leaves it with the two low bytes. Today's version, "ZDK1":
//
//   6       4     Credits, 32-bit little-endian
//   10      4     HiScore, 32-bit little-endian

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr const char* kScoreFileName = "pts.dat";
inline constexpr std::size_t kScoreLowBytes = 2;
inline constexpr std::size_t kScoreTagSize = 4;

using ScoreTag = std::array<std::uint8_t, kScoreTagSize>;

// The largest value a record carries back (nine digits).
inline constexpr std::int32_t kLargestWholeScore = 999'999'999;

struct WholeScores {
  std::int32_t Credits = 0;
  std::int32_t HiScore = 0;
};

// One version of the record: its tag, the size of its fields, and how they give the
// whole values back (none when they do not agree with the two low bytes before them).
struct ScoreRecordVersion {
  ScoreTag tag;
  std::size_t fields_size;
  std::optional<WholeScores> (*decode)(std::uint8_t credits_low, std::uint8_t hiscore_low,
                                       const std::uint8_t* fields);
};

// The version a tag names, or none for a tag this game does not know.
const ScoreRecordVersion* FindScoreRecordVersion(const ScoreTag& tag);
// The size of today's version's fields, and the most fields any version known here has.
inline constexpr std::size_t kScoreFieldsSize = 8;
inline constexpr std::size_t kLargestScoreFields = kScoreFieldsSize;

// The file as Save writes it: the two low bytes and a record of today's version.
inline constexpr std::size_t kScoreFileSize = kScoreLowBytes + kScoreTagSize + kScoreFieldsSize;
using ScoreFileBytes = std::array<std::uint8_t, kScoreFileSize>;
ScoreFileBytes EncodeScoreFile(std::int32_t credits, std::int32_t hiscore);

// `value` with its bits 0 to 7 replaced by `low` and bits 8 to 31 kept.
std::int32_t MergeLowByte(std::int32_t value, std::uint8_t low);

// The whole values carried by the record that follows the two low bytes (`record` holds
// `size` bytes from its tag on), if its tag names a version known here, it is complete,
// and its values agree with the two low bytes and lie from 0 to kLargestWholeScore. A file
// whose first bytes were rewritten by a writer that knows nothing of the record
// therefore falls back to the low-byte merge.
std::optional<WholeScores> DecodeScoreRecord(std::uint8_t credits_low, std::uint8_t hiscore_low,
                                             const std::uint8_t* record, std::size_t size);
