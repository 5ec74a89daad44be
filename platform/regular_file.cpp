#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

std::optional<RegularFile> RegularFile::Open(const std::string& path) {
  // O_NONBLOCK keeps a named pipe from blocking the open; it is refused just after.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.IsOpen()) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return RegularFile(std::move(fd), static_cast<std::uint64_t>(info.st_size));
}

bool RegularFile::Read(std::uint64_t offset, std::size_t count, std::uint8_t* out) const {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(fd_.get(), out + done, count - done, static_cast<off_t>(offset + done));
    if (got == 0) return false;  // the file is shorter than it was
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace plat
