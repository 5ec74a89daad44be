// Reading and writing the score file. Every file step is checked; the first that fails
// raises the platform's I/O error and the command stops there.
//
// Locking. Two copies of the game may share one directory, so each holds an advisory
// lock on "pts.dat" while it touches it: shared while loading, exclusive while saving; a
// lock already held the other way fails at once with code 32 ("I/O ｴﾗｰ (32)"), never
// waits. Saving puts a new file in place by rename, so the lock a saver holds is on the
// old file, the one every other copy opens until the rename. A copy that opens the name
// after the rename gets the new, complete file; one that opened the old file just before
// it either meets the saver's lock (32) or, once the saver has let go, reads or replaces
// a file that is whole in any case. So no copy ever sees half a save, and two saves can
// only follow one another. When "pts.dat" does not exist there is nothing to lock; the
// save then creates it, and two copies creating it at the same moment is left to chance.
// On a file system that cannot lock, the file is used without a lock.
//
// Anything in the place of "pts.dat" that is not a regular file (a named pipe, a device,
// a socket, a directory) is refused at once by New game, Load and Save with
// "ﾌｧｲﾙへのｱｸｾｽが拒否されました" (5), the message a directory there always gave.

#include "persistence/score_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "persistence/score_record.h"
#include "platform/errors.h"
#include "platform/file_replacement.h"
#include "platform/untyped_file.h"

namespace {

constexpr int kReadPastEnd = 100;

// Reads `size` bytes, or reports that the file ends before them. Every file an older
// copy of the game wrote ends after its two bytes, so a read that runs past the end only
// means there is no record; any other failure is a real one and stops the load.
bool ReadUnlessAtEnd(plat::UntypedFile& file, std::uint8_t* out, std::size_t size) {
  try {
    file.BlockRead(out, size);
  } catch (const plat::EInOutError& e) {
    if (e.ErrorCode != kReadPastEnd) throw;
    return false;
  }
  return true;
}

// The record after the two low bytes, taken by its tag: only then is it known how many
// bytes of fields follow.
std::optional<WholeScores> ReadWholeScores(plat::UntypedFile& file, std::uint8_t credits_low,
                                           std::uint8_t hiscore_low) {
  std::array<std::uint8_t, kScoreTagSize + kLargestScoreFields> record{};
  if (!ReadUnlessAtEnd(file, record.data(), kScoreTagSize)) return std::nullopt;
  ScoreTag tag;
  std::copy(record.begin(), record.begin() + kScoreTagSize, tag.begin());
  const ScoreRecordVersion* version = FindScoreRecordVersion(tag);
  // A later version's record: the two low bytes are all this copy can use.
  if (!version) return std::nullopt;
  if (!ReadUnlessAtEnd(file, record.data() + kScoreTagSize, version->fields_size)) {
    return std::nullopt;
  }
  return DecodeScoreRecord(credits_low, hiscore_low, record.data(),
                           kScoreTagSize + version->fields_size);
}

}  // namespace

// Better than the old way: the new file is written beside the old one and put in its
// place by one rename (links, permissions and owner kept; written in place where the
// directory takes no new file), so a save that fails part-way (disk full, 101) or is cut
// off leaves the old file exactly as it was instead of a short or empty one that New
// game could not read.
std::optional<plat::EInOutError> WriteScoreFile(plat::Backend& platform, std::int32_t credits,
                                                std::int32_t hiscore) {
  const ScoreFileBytes bytes = EncodeScoreFile(credits, hiscore);
  try {
    plat::ReplaceFileContents(platform, kScoreFileName, bytes.data(), bytes.size());
  } catch (const plat::EInOutError& e) {
    return e;
  }
  return std::nullopt;
}

ScoreFileRead ReadScoreFile(plat::Backend& platform) {
  ScoreFileRead read;
  try {
    plat::UntypedFile file(platform, kScoreFileName);
    // Better than the old way: reading only, so a write-protected score file still loads
    // and New game stays possible (the old game opened it for writing too and failed, 5).
    file.Reset(plat::FileMode::fmOpenRead);
    file.Lock(false);
    std::uint8_t low = 0;
    file.BlockRead(&low, 1);
    read.credits_low = low;
    file.BlockRead(&low, 1);
    read.hiscore_low = low;
    // Better than the old way: a file we wrote gives both values back whole, where the
    // low bytes alone turned 300 credits into 44 and a hi-score of 1500 into 988.
    read.whole = ReadWholeScores(file, *read.credits_low, *read.hiscore_low);
    file.Close();
  } catch (const plat::EInOutError& e) {
    read.error = e;
  }
  return read;
}

void MergeScores(GameState& s, const ScoreFileRead& read) {
  // Each byte counts as soon as it was read: a file of one byte changes the credits and
  // then fails, as it always did.
  if (read.credits_low) s.Credits = MergeLowByte(s.Credits, *read.credits_low);
  if (read.hiscore_low) s.HiScore = MergeLowByte(s.HiScore, *read.hiscore_low);
  if (read.whole) {
    s.Credits = read.whole->Credits;
    s.HiScore = read.whole->HiScore;
  }
  // Kept as it always was: a load that leaves 0 credits and no bet leaves a game in
  // which BET and START do nothing and New game stays disabled until End game.
}
