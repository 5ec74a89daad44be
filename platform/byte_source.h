#pragma once
// Where the picture and sound readers take their bytes from: a file on the disk or bytes
// already in memory (the fuzz targets and the tests). The readers ask for the parts
// they need, so a header is checked before anything else is read, and nothing is read
// beyond what the header says the picture or the sound can take.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace plat {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  // Copies `count` bytes from `offset` into `out`; false when they are not all there
  // (past the end, or the read failed).
  virtual bool Read(std::uint64_t offset, std::size_t count, std::uint8_t* out) const = 0;
};

class MemorySource : public ByteSource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(data == nullptr ? 0 : size) {}
  std::uint64_t Size() const override { return size_; }
  bool Read(std::uint64_t offset, std::size_t count, std::uint8_t* out) const override {
    if (offset > size_ || count > size_ - offset) return false;
    if (count > 0) std::memcpy(out, data_ + offset, count);
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace plat
