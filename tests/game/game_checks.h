#pragma once
// What the game-shell, score-file and spin tests share beside the game fixture: the
// counters read off the board, the won lines of a state, and scoped ways to make a file
// read-only for the game or its disk "full".

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "tests/support/game_fixture.h"

namespace game_test {

using testing_support::FindDrawTime;
using testing_support::GameFixture;
using testing_support::TempDir;

// Bit n set when bet line n (1..kLineCount) shows three equal symbols.
unsigned WonLines(const GameState& s);
// Neither hidden mode is on.
bool NoMode(const GameState& s);

// SCORE and HI-SCORE as the board shows them (read by the test sheet's digit colours);
// -1 when a digit is not one.
int ShownScore(const plat::Bitmap& surface);
int ShownHiScore(const plat::Bitmap& surface);
// The colour in the middle of the notice area: which plate (if any) is over the board.
plat::Pixel NoticeColour(const plat::Bitmap& surface);

// A score file holding these credits and hi-score, as Save writes it.
std::vector<std::uint8_t> ScoreFileOf(std::int32_t credits, std::int32_t hiscore);
// The texts of the error boxes shown so far, in order.
std::vector<std::string> ErrorTexts(const sim::SimBackend& sim);

// The whole game state, compared byte for byte (it is nothing but 32-bit integers).
bool SameState(const GameState& a, const GameState& b);

// Files that the game may read but not write, for as long as the object lives. The
// tests run as root, for whom permissions do not hold, so the game then runs as the
// unprivileged user "nobody" meanwhile (the directory is opened to it, and stays
// writable, so a save by rename would get through if the game did not check).
// `directory_mode` 0555 makes a directory in which the game may write no new file.
class ScopedUnprivileged {
 public:
  explicit ScopedUnprivileged(const std::string& directory, unsigned directory_mode = 0777);
  ~ScopedUnprivileged();
  ScopedUnprivileged(const ScopedUnprivileged&) = delete;
  ScopedUnprivileged& operator=(const ScopedUnprivileged&) = delete;

 private:
  bool switched_ = false;
};

// No file of this process may grow beyond `bytes` while the object lives: a write past
// it fails (EFBIG) the way one on a full disk does, part-way through.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

// Another copy of the game holding its lock on a file: a separate open of it, locked
// with flock (locks belong to the open file, so this process's own game conflicts).
class ForeignLock {
 public:
  ForeignLock(const std::string& path, bool exclusive);
  ~ForeignLock();
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;

 private:
  int fd_ = -1;
};

// A system call that fails with `error` in this process from now on, as a file system
// that cannot lock or a disk that cannot sync would make it fail; for a child process
// only (see InChild), since it cannot be undone. With `flag_arg` >= 0, only calls whose
// argument of that index has a bit of `flags` set fail.
void FailSystemCall(long number, int error, int flag_arg = -1, unsigned flags = 0);

// Runs `body` in a forked child and reports whether it ended without a failed
// expectation (the child's failures are printed as the test's own).
bool InChild(const std::function<void()>& body);

}  // namespace game_test
