#include "platform/untyped_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/backend.h"
#include "platform/errors.h"

namespace plat {

std::string IoErrorMessage(int code) {
  return IoErrorOf(code, std::string()).Text();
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

void RaiseIoError(int code, const std::string& file) {
  throw EInOutError(code, file);
}

void RaiseIoErrorFromErrno(const std::string& file) {
  RaiseIoError(IoCodeFromErrno(errno), file);
}

UntypedFile::UntypedFile(Backend& backend, const std::string& name)
    : name_(name), path_(name.empty() ? name : backend.ResolvePath(name)) {}

UntypedFile::~UntypedFile() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {
// Better than the old way: every open is non-blocking and anything but a regular file is
// refused with 5 before a byte moves, so a named pipe, a device or a socket in the
// file's place fails at once instead of hanging the game (a directory was refused so
// already).
int OpenRegular(const std::string& path, int flags, const std::string& name) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) RaiseIoErrorFromErrno(name);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    RaiseIoError(io_code::kAccessDenied, name);
  }
  return fd;
}
}  // namespace

void UntypedFile::Rewrite() {
  Close();
  if (path_.empty()) RaiseIoError(io_code::kInvalidPath, name_);
  fd_ = OpenRegular(path_, O_RDWR | O_CREAT | O_TRUNC, name_);
}

void UntypedFile::Reset(FileMode mode) {
  Close();
  if (path_.empty()) RaiseIoError(io_code::kInvalidPath, name_);
  const int flags = mode == FileMode::fmOpenRead    ? O_RDONLY
                    : mode == FileMode::fmOpenWrite ? O_WRONLY
                                                    : O_RDWR;
  fd_ = OpenRegular(path_, flags, name_);
}

void UntypedFile::BlockRead(void* buffer, std::size_t count) {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen, name_);  // the old "file not open"
  std::size_t done = 0;
  auto* out = static_cast<unsigned char*>(buffer);
  while (done < count) {
    const ssize_t n = ::read(fd_, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseIoErrorFromErrno(name_);
    }
    if (n == 0) RaiseIoError(io_code::kReadPastEnd, name_);
    done += static_cast<std::size_t>(n);
  }
}

void UntypedFile::BlockWrite(const void* buffer, std::size_t count) {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen, name_);
  std::size_t done = 0;
  const auto* in = static_cast<const unsigned char*>(buffer);
  while (done < count) {
    const ssize_t n = ::write(fd_, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EBADF) RaiseIoError(io_code::kAccessDenied, name_);  // opened for reading only
      RaiseIoErrorFromErrno(name_);
    }
    if (n == 0) RaiseIoError(io_code::kDiskFull, name_);
    done += static_cast<std::size_t>(n);
  }
}

void UntypedFile::Flush() {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen, name_);
  // A regular file that cannot be synced has not been saved.
  if (::fsync(fd_) != 0) RaiseIoErrorFromErrno(name_);
}

bool LockOpenFile(int fd, bool exclusive, const std::string& file) {
  while (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) RaiseIoError(io_code::kInUse, file);
    // Better than the old way: a file system that cannot lock at all is no reason to
    // refuse the file (every load and save failed with 31 there); it is used unlocked.
    return false;
  }
  return true;
}

bool UntypedFile::Lock(bool exclusive) {
  if (fd_ < 0) RaiseIoError(io_code::kFileNotOpen, name_);
  return LockOpenFile(fd_, exclusive, name_);
}

void UntypedFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) RaiseIoErrorFromErrno(name_);
}

}  // namespace plat
