/*
 * Reads results back from a game state or from the pixels drawn for it, and makes the system
 * refuse files, space, locks or calls. The scoped classes change the whole process: constructors
 * throw when the change cannot be made, so a test never goes on under normal conditions unnoticed.
 * Their destructors undo it, so nested ones must end in reverse order. A system call filter has no
 * such undo and belongs in the body given to InChild.
 */
#include "tests/game/game_checks.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "gtest/gtest.h"
#include "persistence/score_record.h"
#include "platform/random.h"
#include "presentation/sheet_layout.h"
#include "rules/outcome.h"
#include "rules/pay_lines.h"
#include "rules/payout.h"

namespace game_test {

using testing_support::TestSheetColours;

unsigned WonLines(const GameState& s) {
  unsigned won = 0;
  for (int n = 1; n <= kLineCount && n <= s.BetLines; ++n) {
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
// Reads five digits from the right, sampling one pixel in each at x = 580, 556, 532, 508 and 484.
// Leading zeros must be drawn too: 0, 5, 0, 0, 0 from the right gives 50, while a blank place
// gives -1.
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

std::vector<std::uint8_t> ScoreFileOf(std::int32_t credits, std::int32_t hiscore) {
  const ScoreFileBytes b = EncodeScoreFile(credits, hiscore);
  return std::vector<std::uint8_t>(b.begin(), b.end());
}

std::vector<std::string> ErrorTexts(const sim::SimBackend& sim) {
  std::vector<std::string> texts;
  for (const auto& box : sim.error_boxes) texts.push_back(box.text);
  return texts;
}

bool SameState(const GameState& a, const GameState& b) {
  // Padding bytes could differ between equal states, so a field that brings padding in must stop
  // the build here.
  static_assert(std::has_unique_object_representations_v<GameState>);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

ScopedUnprivileged::ScopedUnprivileged(const std::string& directory, unsigned directory_mode) {
  if (::geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  // The mode is changed first, while still root. Only the effective user is switched, which lets
  // the destructor return to root.
  if (::chmod(directory.c_str(), directory_mode) != 0 || ::seteuid(kNobody) != 0) {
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
  // Only the soft limit drops; the hard one stays, so the old value can be set again without
  // privilege.
  limited.rlim_cur = bytes;
  if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, old_handler_);
}

ForeignLock::ForeignLock(const std::string& path, bool exclusive) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // Without LOCK_NB this waits for a conflicting lock to go, so the game must not hold one yet.
  if (fd_ < 0 || ::flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0) {
    throw std::runtime_error("cannot lock " + path);
  }
}

ForeignLock::~ForeignLock() {
  if (fd_ >= 0) ::close(fd_);
}

void FailSystemCall(long number, int error, int flag_arg, unsigned flags) {
  const auto ret_errno = SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA);
  // Jumps count the instructions skipped. Another call's number skips 1 (the errno return) or,
  // with the argument test, 3 (load, test, errno return), landing on the final allow.
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0,
               static_cast<unsigned char>(flag_arg >= 0 ? 3 : 1)),
  };
  if (flag_arg >= 0) {
    // The low 32 bits of the argument (this is a little-endian machine).
    filter.push_back(BPF_STMT(
        BPF_LD | BPF_W | BPF_ABS,
        static_cast<unsigned>(offsetof(seccomp_data, args) + sizeof(std::uint64_t) * flag_arg)));
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flags, 0, 1));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, ret_errno));
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    throw std::runtime_error("cannot install the system call filter");
  }
}

bool InChild(const std::function<void()>& body) {
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal counts as failed too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace game_test
