/*
 * Supports the picture tests with reference pictures, fixture loading, byte edits and a BMP
 * writer. Pictures are rows of letters, top row first, and one colour table serves both
 * directions: letter to pixel when a test encodes, pixel to letter when it compares a decoded
 * bitmap. Numbers are written low byte first, whatever the host's byte order.
 */
#include "tests/platform_readers/bmp_test_support.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace readers_test {

const std::vector<std::string> kPicture = {"RRRRGBK", "WCMYKRG", "BBBWWWW", "GRGRGRB", "KYYCCMW"};
const std::vector<std::string> kMono = {"WKKKKKKKKKW", "KWKKKKKKKWK", "WWWKKWWKKKK", "KKKWWKKWWWW",
                                        "WKWKWKWKWKW"};
// The rows of kMono with W turned into R and K into B, so a reader that ignores the file's palette
// gives the wrong letters.
const std::vector<std::string> kMonoRedBlue = {"RBBBBBBBBBR", "BRBBBBBBBRB", "RRRBBRRBBBB",
                                               "BBBRRBBRRRR", "RBRBRBRBRBR"};

namespace {
struct Named {
  char letter;
  plat::Pixel colour;
};
// Values are 0xRRGGBB. Case matters: G is green, g is grey.
constexpr Named kColours[] = {
    {'R', 0xFF0000}, {'G', 0x00FF00}, {'B', 0x0000FF}, {'C', 0x00FFFF}, {'M', 0xFF00FF},
    {'Y', 0xFFFF00}, {'K', 0x000000}, {'W', 0xFFFFFF}, {'g', 0x808080},
};
}  // namespace

std::string FixturePath(const std::string& name) {
  return std::string(ZANDORIK_BMP_FIXTURES) + "/" + name;
}

Bytes Fixture(const std::string& name) {
  std::ifstream file(FixturePath(name), std::ios::binary);
  // Throws instead of returning no bytes, which a test that expects a read error would take for a
  // file cut short.
  if (!file) throw std::runtime_error("missing fixture " + name);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

plat::Pixel ColourOf(char letter) {
  for (const Named& n : kColours) {
    if (n.letter == letter) return n.colour;
  }
  throw std::invalid_argument(std::string("no colour for letter ") + letter);
}

std::vector<std::string> Letters(const plat::Bitmap& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Only an exact colour match gets a letter; a channel off by one shows up as '?' in the
      // failed comparison.
      char letter = '?';
      for (const Named& n : kColours) {
        if (n.colour == bitmap.At(x, y)) {
          letter = n.letter;
          break;
        }
      }
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

std::uint32_t GetU32(const Bytes& bytes, std::size_t at) {
  // The top byte is widened first, since a byte promoted to int and shifted by 24 could reach the
  // sign bit.
  return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
         std::uint32_t{bytes.at(at + 3)} << 24;
}
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes.at(at) = value & 0xFF;
  bytes.at(at + 1) = value >> 8;
}
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  PutU16(bytes, at, value & 0xFFFF);
  PutU16(bytes, at + 2, value >> 16);
}

void Append16(Bytes& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Append32(Bytes& out, std::uint32_t v) {
  Append16(out, v & 0xFFFF);
  Append16(out, v >> 16);
}

// Fields are written unchecked, so tests can build invalid files too.
Bytes BuildBmp(const BmpFields& fields) {
  Bytes header;
  Append32(header, fields.header_size);
  if (fields.header_size == 12) {
    Append16(header, static_cast<std::uint16_t>(fields.width));
    Append16(header, static_cast<std::uint16_t>(fields.height));
    Append16(header, fields.planes);
    Append16(header, fields.bpp);
  } else {
    Append32(header, static_cast<std::uint32_t>(fields.width));
    Append32(header, static_cast<std::uint32_t>(fields.height));
    Append16(header, fields.planes);
    Append16(header, fields.bpp);
    Append32(header, fields.compression);
    Append32(header, static_cast<std::uint32_t>(fields.pixels.size()));
    Append32(header, 2835);  // 72 dpi
    Append32(header, 2835);
    Append32(header, fields.colours_used);
    Append32(header, 0);
    if (fields.header_size > 40) {
      // Headers above 40 bytes hold the masks inside, from byte 40, and stop when full: 52 bytes
      // take three masks, 56 take four.
      for (std::size_t i = 0; i < fields.masks.size() && header.size() < fields.header_size; ++i) {
        Append32(header, fields.masks[i]);
      }
    } else {
      for (std::uint32_t mask : fields.masks) Append32(header, mask);
    }
    // After a 40-byte header the masks are extra bytes, which the resize must not cut off: three
    // masks make 52. Longer headers are filled with zeros to their stated size.
    const std::size_t header_end = 40 + (fields.header_size == 40 ? 4 * fields.masks.size() : 0);
    header.resize(std::max<std::size_t>(header_end, fields.header_size), 0);
  }
  for (plat::Pixel colour : fields.palette) {
    header.push_back(colour & 0xFF);
    header.push_back((colour >> 8) & 0xFF);
    header.push_back((colour >> 16) & 0xFF);
    // Entries are blue, green, red, with a fourth zero byte except after a 12-byte header.
    if (fields.header_size != 12) header.push_back(0);
  }

  const std::uint32_t after_palette = static_cast<std::uint32_t>(14 + header.size());
  // An offset of 0 set by a test is kept; only an unset one becomes the real position, such as 14
  // + 40 + 2 * 4 = 62 for two colours.
  const std::uint32_t off_bits = fields.off_bits.value_or(after_palette);
  Bytes file = {'B', 'M'};
  Append32(file, static_cast<std::uint32_t>(after_palette + fields.pixels.size()));
  Append32(file, 0);
  Append32(file, off_bits);
  file.insert(file.end(), header.begin(), header.end());
  file.insert(file.end(), fields.pixels.begin(), fields.pixels.end());
  return file;
}

Bytes PadRows(const std::vector<Bytes>& rows_bottom_first) {
  Bytes out;
  for (const Bytes& row : rows_bottom_first) {
    out.insert(out.end(), row.begin(), row.end());
    // Rounding the total works because each earlier row already ends on a multiple of 4: 21 bytes
    // grow to 24, the next row's 45 to 48.
    out.resize((out.size() + 3) / 4 * 4, 0);
  }
  return out;
}

}  // namespace readers_test
