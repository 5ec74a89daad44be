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
      return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 101;
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY:
      return 32;
    default:
      return 31;
  }
}

void RaiseIoError(int code) {
  throw EInOutError(code, IoErrorMessage(code));
}

namespace {
[[noreturn]] void RaiseFromErrno() {
  RaiseIoError(IoCodeFromErrno(errno));
}
}  // namespace

UntypedFile::UntypedFile(Backend& backend, const std::string& name)
    : path_(name.empty() ? name : backend.ResolvePath(name)) {}

UntypedFile::~UntypedFile() {
  if (fd_ >= 0) ::close(fd_);
}

void UntypedFile::Rewrite() {
  Close();
  if (path_.empty()) RaiseIoError(3);
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) RaiseFromErrno();
  fd_ = fd;
}

void UntypedFile::Reset(FileMode mode) {
  Close();
  if (path_.empty()) RaiseIoError(3);
  const int flags = mode == FileMode::fmOpenRead    ? O_RDONLY
                    : mode == FileMode::fmOpenWrite ? O_WRONLY
                                                    : O_RDWR;
  const int fd = ::open(path_.c_str(), flags | O_CLOEXEC);
  if (fd < 0) RaiseFromErrno();
  // A directory opens for reading on this system; the old one refused it.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    RaiseIoError(5);
  }
  fd_ = fd;
}

void UntypedFile::BlockRead(void* buffer, std::size_t count) {
  if (fd_ < 0) RaiseIoError(103);  // the old "file not open"
  std::size_t done = 0;
  auto* out = static_cast<unsigned char*>(buffer);
  while (done < count) {
    const ssize_t n = ::read(fd_, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFromErrno();
    }
    if (n == 0) RaiseIoError(100);
    done += static_cast<std::size_t>(n);
  }
}

void UntypedFile::BlockWrite(const void* buffer, std::size_t count) {
  if (fd_ < 0) RaiseIoError(103);
  std::size_t done = 0;
  const auto* in = static_cast<const unsigned char*>(buffer);
  while (done < count) {
    const ssize_t n = ::write(fd_, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EBADF) RaiseIoError(5);  // opened for reading only
      RaiseFromErrno();
    }
    if (n == 0) RaiseIoError(101);
    done += static_cast<std::size_t>(n);
  }
}

void UntypedFile::Flush() {
  if (fd_ < 0) RaiseIoError(103);
  if (::fsync(fd_) != 0 && errno != EINVAL) RaiseFromErrno();
}

void UntypedFile::Lock(bool exclusive) {
  if (fd_ < 0) RaiseIoError(103);
  while (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    RaiseFromErrno();
  }
}

void UntypedFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) RaiseFromErrno();
}

void ReplaceFile(Backend& backend, const std::string& from, const std::string& to) {
  if (::rename(backend.ResolvePath(from).c_str(), backend.ResolvePath(to).c_str()) != 0) {
    RaiseFromErrno();
  }
}

void RemoveFileQuietly(Backend& backend, const std::string& name) {
  ::unlink(backend.ResolvePath(name).c_str());
}

}  // namespace plat
