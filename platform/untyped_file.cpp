#include "platform/untyped_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/backend.h"
#include "platform/errors.h"

namespace plat {

std::string IoErrorMessage(int code) {
  switch (code) {
    case 2:
      return "ﾌｧｲﾙが見つかりません";
    case 3:
      return "不正なﾌｧｲﾙ名です";
    case 4:
      return "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます";
    case 5:
      return "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
    case 100:
      return "ﾌｧｲﾙの末尾以降を読み込みました";
    case 101:
      return "ﾃﾞｨｽｸがいっぱいです";
    case 106:
      return "入力値が数値ではありません";
    default: {
      char text[32];
      std::snprintf(text, sizeof text, "I/O ｴﾗｰ (%d)", code);
      return text;
    }
  }
}

int IoCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return io_code::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
      return io_code::kInvalidPath;
    case EMFILE:
    case ENFILE:
      return io_code::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ENXIO:  // a named pipe no one reads, or a socket: not a file to write
      return io_code::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return io_code::kDiskFull;
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY:
      return io_code::kInUse;
    default:
      return io_code::kGeneralFailure;
  }
}

void RaiseIoError(int code) {
  throw EInOutError(code, IoErrorMessage(code));
}

void RaiseIoErrorFromErrno() {
  RaiseIoError(IoCodeFromErrno(errno));
}

UntypedFile::UntypedFile(Backend& backend, const std::string& name)
    : path_(name.empty() ? name : backend.ResolvePath(name)) {}

UntypedFile::~UntypedFile() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {
// Better than the old way: every open is non-blocking and anything but a regular file is
// refused with 5 before a byte moves, so a named pipe, a device or a socket in the
// file's place fails at once instead of hanging the game (a directory was refused so
// already).
int OpenRegular(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) RaiseIoErrorFromErrno();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    RaiseIoError(io_code::kAccessDenied);
  }
  return fd;
}
}  // namespace

void UntypedFile::Rewrite() {
  Close();
  if (path_.empty()) RaiseIoError(io_code::kInvalidPath);
  fd_ = OpenRegular(path_, O_RDWR | O_CREAT | O_TRUNC);
}

void UntypedFile::Reset(FileMode mode) {
  Close();
  if (path_.empty()) RaiseIoError(io_code::kInvalidPath);
  const int flags = mode == FileMode::fmOpenRead    ? O_RDONLY
                    : mode == FileMode::fmOpenWrite ? O_WRONLY
                                                    : O_RDWR;
  fd_ = OpenRegular(path_, flags);
}

void UntypedFile::BlockRead(void* buffer, std::size_t count) {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen);  // the old "file not open"
  std::size_t done = 0;
  auto* out = static_cast<unsigned char*>(buffer);
  while (done < count) {
    const ssize_t n = ::read(fd_, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseIoErrorFromErrno();
    }
    if (n == 0) RaiseIoError(io_code::kReadPastEnd);
    done += static_cast<std::size_t>(n);
  }
}

void UntypedFile::BlockWrite(const void* buffer, std::size_t count) {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen);
  std::size_t done = 0;
  const auto* in = static_cast<const unsigned char*>(buffer);
  while (done < count) {
    const ssize_t n = ::write(fd_, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EBADF) RaiseIoError(io_code::kAccessDenied);  // opened for reading only
      RaiseIoErrorFromErrno();
    }
    if (n == 0) RaiseIoError(io_code::kDiskFull);
    done += static_cast<std::size_t>(n);
  }
}

void UntypedFile::Flush() {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen);
  // A regular file that cannot be synced has not been saved.
  if (::fsync(fd_) != 0) RaiseIoErrorFromErrno();
}

bool LockOpenFile(int fd, bool exclusive) {
  while (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) RaiseIoError(io_code::kInUse);
    // Better than the old way: a file system that cannot lock at all is no reason to
    // refuse the file (every load and save failed with 31 there); it is used unlocked.
    return false;
  }
  return true;
}

bool UntypedFile::Lock(bool exclusive) {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen);
  return LockOpenFile(fd_, exclusive);
}

void UntypedFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) RaiseIoErrorFromErrno();
}

}  // namespace plat
