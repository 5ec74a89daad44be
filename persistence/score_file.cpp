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

#include <optional>

#include "persistence/score_record.h"
#include "platform/errors.h"
#include "platform/file_replacement.h"
#include "platform/untyped_file.h"

namespace {

constexpr int kReadPastEnd = 100;

// The extension after the two low bytes, if the file holds one. Every file an older
// copy of the game wrote ends before it, so a read that runs past the end only means
// there is none; any other failure is a real one and stops the load.
std::optional<ScoreExtensionBytes> ReadExtension(plat::UntypedFile& file) {
  ScoreExtensionBytes extension{};
  try {
    file.BlockRead(extension.data(), extension.size());
  } catch (const plat::EInOutError& e) {
    if (e.ErrorCode != kReadPastEnd) throw;
    return std::nullopt;
  }
  return extension;
}

}  // namespace

// Better than the old way: the new file is written beside the old one and put in its
// place by one rename (links, permissions and owner kept; written in place where the
// directory takes no new file), so a save that fails part-way (disk full, 101) or is cut
// off leaves the old file exactly as it was instead of a short or empty one that New
// game could not read.
void SaveScores(plat::Backend& platform, const GameState& s) {
  const ScoreFileBytes bytes = EncodeScoreFile(s.Credits, s.HiScore);
  plat::ReplaceFileContents(platform, kScoreFileName, bytes.data(), bytes.size());
}

void LoadScores(plat::Backend& platform, GameState& s) {
  plat::UntypedFile file(platform, kScoreFileName);
  // Better than the old way: reading only, so a write-protected score file still loads
  // and New game stays possible (the old game opened it for writing too and failed, 5).
  file.Reset(plat::FileMode::fmOpenRead);
  file.Lock(false);

  // Each byte is merged as soon as it is read: a file of one byte changes the credits
  // and then fails, as it always did.
  std::uint8_t credits_low = 0;
  file.BlockRead(&credits_low, 1);
  s.Credits = MergeLowByte(s.Credits, credits_low);
  std::uint8_t hiscore_low = 0;
  file.BlockRead(&hiscore_low, 1);
  s.HiScore = MergeLowByte(s.HiScore, hiscore_low);
  // Better than the old way: a file we wrote gives both values back whole, where the low
  // bytes alone turned 300 credits into 44 and a hi-score of 1500 into 988.
  if (const auto extension = ReadExtension(file)) {
    if (const auto whole = DecodeScoreExtension(credits_low, hiscore_low, *extension)) {
      s.Credits = whole->Credits;
      s.HiScore = whole->HiScore;
    }
  }
  file.Close();
  // Kept as it always was: a load that leaves 0 credits and no bet leaves a game in
  // which BET and START do nothing and New game stays disabled until End game.
}
