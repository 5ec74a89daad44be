#include "tests/game/game_checks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "platform/random.h"
#include "presentation/sheet_layout.h"
#include "rules/outcome.h"
#include "rules/payout.h"

namespace game_test {

using testing_support::TestSheetColours;

unsigned WonLines(const GameState& s) {
  unsigned won = 0;
  for (int n = 1; n <= 8 && n <= s.BetLines; ++n) {
    const auto& c = kPayLines[n - 1].cells;
    const auto& sym = s.CellSymbol;
    if (sym[c[0]] == sym[c[1]] && sym[c[1]] == sym[c[2]]) won |= 1u << n;
  }
  return won;
}

bool NoMode(const GameState& s) {
  return s.BonusMode == 0 && s.ChanceMode == 0;
}

namespace {
int ReadCounter(const plat::Bitmap& surface, int y) {
  int value = 0;
  int scale = 1;
  for (int i = 0; i < 5; ++i, scale *= 10) {
    const plat::Pixel pixel = surface.Get(568 - 24 * i + 12, y + 18);
    int digit = -1;
    for (int d = 0; d <= 9; ++d) {
      if (TestSheetColours::Digit(d) == pixel) digit = d;
    }
    if (digit < 0) return -1;
    value += digit * scale;
  }
  return value;
}
}  // namespace

int ShownScore(const plat::Bitmap& surface) {
  return ReadCounter(surface, 128);
}
int ShownHiScore(const plat::Bitmap& surface) {
  return ReadCounter(surface, 78);
}

plat::Pixel NoticeColour(const plat::Bitmap& surface) {
  return surface.Get(window::kNoticeArea.x + window::kNoticeArea.w / 2,
                     window::kNoticeArea.y + window::kNoticeArea.h / 2);
}

bool SameState(const GameState& a, const GameState& b) {
  static_assert(std::has_unique_object_representations_v<GameState>);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

ScopedUnprivileged::ScopedUnprivileged(const std::string& directory) {
  if (::geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  if (::chmod(directory.c_str(), 0777) != 0 || ::seteuid(kNobody) != 0) {
    throw std::runtime_error("cannot run as nobody");
  }
  switched_ = true;
}

ScopedUnprivileged::~ScopedUnprivileged() {
  if (switched_ && ::seteuid(0) != 0) std::abort();
}

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &old_);
  // Past the limit the system also sends SIGXFSZ, which would end the process.
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = old_;
  limited.rlim_cur = bytes;
  if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, old_handler_);
}

ForeignLock::ForeignLock(const std::string& path, bool exclusive) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0 || ::flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0) {
    throw std::runtime_error("cannot lock " + path);
  }
}

ForeignLock::~ForeignLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace game_test
