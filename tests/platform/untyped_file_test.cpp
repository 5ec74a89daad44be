#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>

#include "platform/errors.h"
#include "platform/sim/sim_backend.h"
#include "platform/untyped_file.h"
#include "tests/support/test_files.h"

namespace {

using testing_support::TempDir;

// The I/O code a file step raises, or 0 when it succeeds.
int CodeOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const plat::EInOutError& e) {
    EXPECT_EQ(e.Message(), plat::IoErrorMessage(e.ErrorCode));
    return e.ErrorCode;
  }
  return 0;
}

// Runs `body` in a child process (for limits and identities the test must not keep)
// and returns the child's exit status.
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class UntypedFileTest : public ::testing::Test {
 protected:
  UntypedFileTest() : sim(dir.path()) {}
  TempDir dir;
  sim::SimBackend sim;
};

TEST(IoErrors, MessagesOfTheTable) {
  EXPECT_EQ(plat::IoErrorMessage(2), "ﾌｧｲﾙが見つかりません");
  EXPECT_EQ(plat::IoErrorMessage(3), "不正なﾌｧｲﾙ名です");
  EXPECT_EQ(plat::IoErrorMessage(4), "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます");
  EXPECT_EQ(plat::IoErrorMessage(5), "ﾌｧｲﾙへのｱｸｾｽが拒否されました");
  EXPECT_EQ(plat::IoErrorMessage(100), "ﾌｧｲﾙの末尾以降を読み込みました");
  EXPECT_EQ(plat::IoErrorMessage(101), "ﾃﾞｨｽｸがいっぱいです");
  EXPECT_EQ(plat::IoErrorMessage(106), "入力値が数値ではありません");
  EXPECT_EQ(plat::IoErrorMessage(32), "I/O ｴﾗｰ (32)");
}

TEST_F(UntypedFileTest, WritesAndReadsBackBlocks) {
  plat::UntypedFile f(sim, "pts.dat");
  f.Rewrite();
  const unsigned char out[2] = {44, 220};
  f.BlockWrite(out, 1);
  f.BlockWrite(out + 1, 1);
  f.Close();
  EXPECT_EQ(testing_support::ReadBytes(dir.File("pts.dat")), (std::vector<std::uint8_t>{44, 220}));
  plat::UntypedFile g(sim, "pts.dat");
  g.Reset(plat::FileMode::fmOpenRead);
  unsigned char in[2] = {};
  g.BlockRead(in, 2);
  EXPECT_EQ(in[0], 44);
  EXPECT_EQ(in[1], 220);
}

TEST_F(UntypedFileTest, EachFailureRaisesItsCode) {
  testing_support::WriteBytes(dir.File("one.dat"), {7});
  ::mkdir(dir.File("folder").c_str(), 0755);
  plat::UntypedFile missing(sim, "missing.dat");
  EXPECT_EQ(CodeOf([&] { missing.Reset(plat::FileMode::fmOpenReadWrite); }), 2);
  plat::UntypedFile folder(sim, "folder");
  EXPECT_EQ(CodeOf([&] { folder.Reset(plat::FileMode::fmOpenReadWrite); }), 5);
  EXPECT_EQ(CodeOf([&] { folder.Reset(plat::FileMode::fmOpenRead); }), 5);
  EXPECT_EQ(CodeOf([&] { folder.Rewrite(); }), 5);
  plat::UntypedFile through_a_file(sim, dir.File("one.dat") + "/x");
  EXPECT_EQ(CodeOf([&] { through_a_file.Rewrite(); }), 3);
  plat::UntypedFile unnamed(sim, "");
  EXPECT_EQ(CodeOf([&] { unnamed.Rewrite(); }), 3);

  // A short read keeps what it got and raises 100.
  plat::UntypedFile one(sim, "one.dat");
  one.Reset(plat::FileMode::fmOpenRead);
  unsigned char buf[2] = {0, 0};
  EXPECT_EQ(CodeOf([&] { one.BlockRead(buf, 2); }), 100);
  EXPECT_EQ(buf[0], 7);
  // Writing to a file opened for reading only is refused.
  EXPECT_EQ(CodeOf([&] { one.BlockWrite(buf, 1); }), 5);

  // A device is no file, even one that takes writes.
  plat::UntypedFile device(sim, "/dev/null");
  EXPECT_EQ(CodeOf([&] { device.Reset(plat::FileMode::fmOpenWrite); }), 5);

  // The disk full: no file may grow past 1 byte, so the second byte of a write fails
  // with no space for it.
  const int status = InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lim{1, 1};
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) return 90;
    sim::SimBackend child(dir.path());
    plat::UntypedFile full(child, "full.dat");
    full.Rewrite();
    return CodeOf([&] { full.BlockWrite(buf, 2); }) == 101 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(UntypedFileTest, ReadOnlyFileOpenedForWritingIsAccessDenied) {
  const std::string path = dir.File("pts.dat");
  testing_support::WriteBytes(path, {1, 2});
  ::chmod(path.c_str(), 0444);
  ::chmod(dir.path().c_str(), 0777);
  // As root the permission bits are not enforced, so the check runs as nobody.
  const int status = InChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 90;
    sim::SimBackend child(dir.path());
    plat::UntypedFile f(child, "pts.dat");
    const int write_code = CodeOf([&] { f.Reset(plat::FileMode::fmOpenReadWrite); });
    const int create_code = CodeOf([&] { f.Rewrite(); });
    const int read_code = CodeOf([&] { f.Reset(plat::FileMode::fmOpenRead); });
    return write_code == 5 && create_code == 5 && read_code == 0 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing_support::ReadBytes(path), (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(UntypedFileTest, TooManyOpenFiles) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers need descriptors of their own to check a throw";
#endif
  testing_support::WriteBytes(dir.File("a.dat"), {1});
  const int status = InChild([&] {
    const rlimit lim{64, 64};
    if (::setrlimit(RLIMIT_NOFILE, &lim) != 0) return 90;
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
    if (errno != EMFILE) return 91;
    sim::SimBackend child(dir.path());
    plat::UntypedFile f(child, "a.dat");
    const int code = CodeOf([&] { f.Reset(plat::FileMode::fmOpenRead); });
    for (int fd : held) ::close(fd);
    return code == 4 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(UntypedFileTest, AFileLockedByAnotherProgramIsInUse) {
  const std::string path = dir.File("pts.dat");
  testing_support::WriteBytes(path, {1, 2});
  // flock locks belong to an open file, so a second open in this process stands for
  // another copy of the game.
  const int other = ::open(path.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  plat::UntypedFile f(sim, "pts.dat");
  f.Reset(plat::FileMode::fmOpenRead);
  EXPECT_EQ(CodeOf([&] { f.Lock(false); }), 32);
  ::flock(other, LOCK_UN);
  EXPECT_EQ(CodeOf([&] { f.Lock(false); }), 0);
  ::close(other);
}

TEST(IoErrors, OsErrorsMapToTheOldCodes) {
  const std::pair<int, int> cases[] = {
      {ENOENT, 2},   {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {EMFILE, 4}, {ENFILE, 4},
      {EACCES, 5},   {EPERM, 5},    {EISDIR, 5},       {EROFS, 5},  {ENXIO, 5},
      {ENOSPC, 101}, {EDQUOT, 101}, {EWOULDBLOCK, 32}, {EBUSY, 32}, {EIO, 31},
  };
  for (const auto& [err, code] : cases) EXPECT_EQ(plat::IoCodeFromErrno(err), code) << err;
}

}  // namespace
