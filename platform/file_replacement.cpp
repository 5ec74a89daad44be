#include "platform/file_replacement.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/backend.h"
#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/untyped_file.h"

namespace plat {

namespace {

using io_code::kAccessDenied;
using io_code::kDiskFull;
using io_code::kInvalidPath;

// As many links as the system itself follows before it calls it a loop.
constexpr int kMostLinks = 40;
// Tries at a fresh name before giving up; with 64 random bits each, more than one is
// needed only when something is deliberately in the way.
constexpr int kNameTries = 16;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file `path` ends at after every symbolic link on the way, existing or not (a link
// to a missing file names the file a save creates).
std::string FollowLinks(std::string path) {
  for (int hops = 0;; ++hops) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0) {
      if (errno == EINVAL || errno == ENOENT) return path;  // not a link, or nothing there
      RaiseIoErrorFromErrno({});
    }
    if (hops == kMostLinks || static_cast<std::size_t>(length) == sizeof target) {
      RaiseIoError(kInvalidPath, {});
    }
    const std::string link(target, static_cast<std::size_t>(length));
    path = link.front() == '/' ? link : DirectoryOf(path) + "/" + link;
  }
}

void WriteAll(int fd, const void* data, std::size_t size, off_t at) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, bytes + done, size - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseIoErrorFromErrno({});
    }
    if (n == 0) RaiseIoError(kDiskFull, {});
    done += static_cast<std::size_t>(n);
  }
}

void SyncOrRaise(int fd) {
  if (::fsync(fd) != 0) RaiseIoErrorFromErrno({});
}

// The present file, opened for writing and locked, with what it was when opened.
struct PresentFile {
  FileDescriptor fd;
  struct stat info {};
};

// Nothing when there is no file yet. Refuses anything but a regular file before opening
// it (a named pipe would block the open), and checks again on what was opened.
std::optional<PresentFile> OpenPresentFile(const std::string& path) {
  struct stat before {};
  if (::lstat(path.c_str(), &before) != 0) {
    if (errno == ENOENT) return std::nullopt;
    RaiseIoErrorFromErrno({});
  }
  if (!S_ISREG(before.st_mode)) RaiseIoError(kAccessDenied, {});
  PresentFile present;
  present.fd = FileDescriptor(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!present.fd.IsOpen()) {
    if (errno == ENOENT) return std::nullopt;  // gone since: the save creates it
    RaiseIoErrorFromErrno({});
  }
  if (::fstat(present.fd.get(), &present.info) != 0) RaiseIoErrorFromErrno({});
  if (!S_ISREG(present.info.st_mode)) RaiseIoError(kAccessDenied, {});
  LockOpenFile(present.fd.get(), true, {});
  return present;
}

// A new, empty file in `directory` named after `base` with a random part, created
// exclusively and never through a link; when the directory refuses it, `fd` stays
// closed and `error` says why.
struct NewFile {
  FileDescriptor fd;
  std::string path;
  int error = 0;
};
NewFile CreateBeside(const std::string& directory, const std::string& base, mode_t mode) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != sizeof random) RaiseIoErrorFromErrno({});
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random));
    NewFile created;
    created.path = directory + "/." + base + "." + suffix;
    created.fd = FileDescriptor(
        ::open(created.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    created.error = created.fd.IsOpen() ? 0 : errno;
    if (created.error != EEXIST) return created;
  }
  RaiseIoError(kAccessDenied, {});
}

bool DirectoryRefusesNewFiles(int err) {
  return err == EACCES || err == EPERM || err == EROFS;
}

// The old way, for a directory that takes no new file: the contents over the old ones,
// then the file cut to their length, then a sync.
void WriteInPlace(const PresentFile& present, const void* data, std::size_t size) {
  WriteAll(present.fd.get(), data, size, 0);
  if (::ftruncate(present.fd.get(), static_cast<off_t>(size)) != 0) RaiseIoErrorFromErrno({});
  SyncOrRaise(present.fd.get());
}

// The new file takes on what the old one was: the owner and group where this process
// may give them (only a privileged one may give a file away), then the permission bits
// (after the owner, whose change would clear set-id bits).
void TakeOnIdentity(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) RaiseIoErrorFromErrno({});
  if (::fchmod(fd, old.st_mode & 07777) != 0) RaiseIoErrorFromErrno({});
}

void SyncDirectoryQuietly(const std::string& directory) {
  const FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsOpen()) ::fsync(dir.get());
}

// The steps raise their I/O errors unnamed; ReplaceFileContents names the file in them.
void ReplaceUnnamed(Backend& backend, const std::string& name, const void* data, std::size_t size) {
  if (name.empty()) RaiseIoError(kInvalidPath, {});
  const std::string path = FollowLinks(backend.ResolvePath(name));
  const std::string directory = DirectoryOf(path);
  const std::optional<PresentFile> present = OpenPresentFile(path);

  // Better than the old way: a file replacing one is born with no more than its owner's
  // bits of the old mode and takes the old identity before its first byte, so the new
  // scores are never readable by anyone the old file kept out. A first file gets mode
  // 0644 less the umask, as a file the game creates always had.
  const mode_t creation_mode = present ? (present->info.st_mode & 0600) : 0644;
  NewFile created = CreateBeside(directory, BaseNameOf(path), creation_mode);
  if (!created.fd.IsOpen()) {
    if (present && DirectoryRefusesNewFiles(created.error)) {
      WriteInPlace(*present, data, size);
      return;
    }
    RaiseIoError(IoCodeFromErrno(created.error), {});
  }
  try {
    if (present) TakeOnIdentity(created.fd.get(), present->info);
    WriteAll(created.fd.get(), data, size, 0);
    SyncOrRaise(created.fd.get());
    // Closed by hand: a failed close may mean the data never reached the disk.
    if (::close(created.fd.Release()) != 0 && errno != EINTR) RaiseIoErrorFromErrno({});
    if (::rename(created.path.c_str(), path.c_str()) != 0) RaiseIoErrorFromErrno({});
  } catch (...) {
    ::unlink(created.path.c_str());
    throw;
  }
  // The new file is in place: what follows only makes it last, and cannot undo it.
  SyncDirectoryQuietly(directory);
}

}  // namespace

void ReplaceFileContents(Backend& backend, const std::string& name, const void* data,
                         std::size_t size) {
  try {
    ReplaceUnnamed(backend, name, data, size);
  } catch (const EInOutError& e) {
    throw EInOutError(e.ErrorCode, name);
  }
}

}  // namespace plat
