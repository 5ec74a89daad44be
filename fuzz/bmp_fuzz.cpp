// Feeds arbitrary bytes to the picture reader. Its own exceptions are the expected way
// to refuse a file; anything else (a crash, a sanitizer report, another exception) is a
// finding. A decoded bitmap must have the size its pixels say, with no alpha left in.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/bmp_reader.h"
#include "platform/errors.h"

namespace {

std::int64_t I32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                   std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
}

// A run-length picture is allocated at its full size before any data is read, since
// runs may leave pixels unwritten: a few bytes can ask for the reader's limit of 2^28
// pixels, and allocating and clearing a gigabyte on every such input would slow the
// fuzzer to a crawl. Those sizes take the same paths as small ones (the unit tests
// cover the limit), so run-length inputs above 2^16 pixels are left out. Uncompressed
// pictures are refused as cut short before allocation and are all kept.
bool LargeRunLength(const std::uint8_t* data, std::size_t size) {
  if (size < 34 || I32(data + 14) == 12) return false;
  const std::int64_t compression = I32(data + 30);
  if (compression != 1 && compression != 2) return false;
  const std::int64_t width = I32(data + 18), height = I32(data + 22);
  return width * (height < 0 ? -height : height) > (std::int64_t{1} << 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (LargeRunLength(data, size)) return 0;
  try {
    const plat::Bitmap bitmap = plat::DecodeBmp(data, size);
    if (bitmap.IsEmpty() ||
        bitmap.Pixels().size() != static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()) {
      std::abort();
    }
    for (plat::Pixel p : bitmap.Pixels()) {
      if (p > 0xFFFFFF) std::abort();
    }
  } catch (const plat::Exception&) {
  }
  return 0;
}
