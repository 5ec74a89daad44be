// Feeds arbitrary bytes to the picture reader. Its own exceptions are the expected way
// to refuse a file; anything else (a crash, a sanitizer report, another exception) is a
// finding. A decoded bitmap must have the size its pixels say, with no alpha left in, and
// no more pixels than the reader's limit of 2^24. Every input is decoded, however large
// the picture it claims: the reader's own limit keeps each one within the memory limit
// the fuzzer runs with (-rss_limit_mb).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/bmp_reader.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const plat::Bitmap bitmap = plat::DecodeBmp(data, size);
    if (bitmap.IsEmpty() ||
        bitmap.Pixels().size() != static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() ||
        bitmap.Pixels().size() > (std::size_t{1} << 24)) {
      std::abort();
    }
    for (plat::Pixel p : bitmap.Pixels()) {
      if (p > 0xFFFFFF) std::abort();
    }
  } catch (const plat::Exception&) {
  }
  return 0;
}
