#pragma once
// A regular file opened for reading by the picture and sound readers, through plain
// POSIX calls.

#include <optional>
#include <string>

#include "platform/byte_source.h"
#include "platform/file_descriptor.h"

namespace plat {

class RegularFile : public ByteSource {
 public:
  // Nothing when the path cannot be opened or is not a regular file (a directory, a
  // device, a named pipe: the open never waits for one).
  static std::optional<RegularFile> Open(const std::string& path);

  std::uint64_t Size() const override { return size_; }
  bool Read(std::uint64_t offset, std::size_t count, std::uint8_t* out) const override;

 private:
  RegularFile(FileDescriptor fd, std::uint64_t size) : fd_(std::move(fd)), size_(size) {}
  FileDescriptor fd_;
  std::uint64_t size_;
};

}  // namespace plat
