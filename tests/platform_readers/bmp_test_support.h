#pragma once
// Helpers for the picture reader's tests: the committed fixtures, pictures written as
// rows of colour letters, and BMP files put together field by field for the variants and
// faults that no tool writes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace readers_test {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a file in fixtures/ (made by make_fixtures.sh).
Bytes Fixture(const std::string& name);
std::string FixturePath(const std::string& name);

// The pictures the fixtures hold, top row first (see make_fixtures.sh). Letters: R G B
// C M Y K W for red, green, blue, cyan, magenta, yellow, black and white, g for grey
// (0x808080); any other colour in a decoded picture shows as '?'.
extern const std::vector<std::string> kPicture;  // 7x5, eight colours
extern const std::vector<std::string> kMono;     // 11x5, black and white
extern const std::vector<std::string> kMonoRedBlue;

plat::Pixel ColourOf(char letter);
// The bitmap as rows of letters, so that a failed comparison shows the whole picture.
std::vector<std::string> Letters(const plat::Bitmap& bitmap);

// A BMP file put together from its fields. The palette and the masks are written where
// the header size puts them; the file header's offset defaults to just past the palette.
struct BmpFields {
  std::uint32_t header_size = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t planes = 1;
  std::uint16_t bpp = 24;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
  // Red, green, blue (and alpha): in the header from 52 bytes on, after a 40-byte one.
  std::vector<std::uint32_t> masks{};
  std::vector<plat::Pixel> palette{};
  Bytes pixels{};
  std::optional<std::uint32_t> off_bits{};
};
Bytes BuildBmp(const BmpFields& fields);

// Rows of whole bytes, bottom row first as a bottom-up file stores them, each padded
// to four bytes.
Bytes PadRows(const std::vector<Bytes>& rows_bottom_first);

// Little-endian field access for editing files in place.
std::uint32_t GetU32(const Bytes& bytes, std::size_t at);
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value);
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value);
// Little-endian values added at the end, as BMP and WAV headers hold them.
void Append16(Bytes& out, std::uint32_t v);
void Append32(Bytes& out, std::uint32_t v);

}  // namespace readers_test
