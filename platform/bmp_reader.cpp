#include "platform/bmp_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/regular_file.h"

namespace plat {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

// Better than the old way: 2^24 pixels (64 MB of bitmap, 4096 x 4096) is far beyond any
// picture the game uses and the most a header may ask for; the old limit of 2^28 let a
// file of a kilobyte make the game allocate and fill a gigabyte before it opened.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 24;

// Everything the headers, the masks and the palette can take: the file header, the
// longest info header, three masks after an info header and 256 palette entries.
constexpr std::size_t kLongestHead = kFileHeaderSize + 124 + 12 + 256 * 4;

// Run-length data never needs more than four bytes a pixel (a delta over a single
// pixel), two a row (its end) and two for the end mark; nothing beyond is read.
std::uint64_t LongestRunLengthData(std::uint64_t width, std::uint64_t height) {
  return 4 * width * height + 2 * height + 2;
}

// Every read goes through here, so a field beyond the end of the data is an exception
// and never a read out of bounds. `size` is the file's, against which the headers are
// checked; only the first `available` bytes are in memory (all of them, once the
// headers have said how much the picture needs).
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t available, std::uint64_t size)
      : data_(data), available_(available), size_(size) {}

  std::uint64_t Size() const { return size_; }
  bool Holds(std::uint64_t offset, std::uint64_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }
  void Require(std::uint64_t offset, std::uint64_t count) const {
    if (!Holds(offset, count)) throw EReadError();
  }
  std::uint8_t U8(std::size_t at) const { return *In(at, 1); }
  std::uint16_t U16(std::size_t at) const {
    const std::uint8_t* p = In(at, 2);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
  }
  std::uint32_t U32(std::size_t at) const {
    const std::uint8_t* p = In(at, 4);
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  const std::uint8_t* At(std::size_t at, std::size_t count) const { return In(at, count); }

 private:
  const std::uint8_t* In(std::size_t at, std::size_t count) const {
    if (at > available_ || count > available_ - at) throw EReadError();
    return data_ + at;
  }
  const std::uint8_t* data_;
  std::size_t available_;
  std::uint64_t size_;
};

// What the headers say, checked.
struct Layout {
  int width = 0;
  int height = 0;  // always positive; top_down says which way the rows run
  bool top_down = false;
  int bpp = 0;
  std::uint32_t compression = kBiRgb;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue (16 and 32 bits)
  std::size_t palette_at = 0;
  int palette_entry_size = 4;
  std::uint64_t palette_declared = 0;  // entries the file sets aside for the palette
  std::uint64_t palette_used = 0;      // entries a pixel can refer to
  std::size_t pixels_at = 0;
};

bool KnownHeaderSize(std::uint32_t size) {
  switch (size) {
    case 12:   // BITMAPCOREHEADER
    case 40:   // BITMAPINFOHEADER
    case 52:   // BITMAPV2INFOHEADER (red, green and blue masks)
    case 56:   // BITMAPV3INFOHEADER (and alpha)
    case 108:  // BITMAPV4HEADER
    case 124:  // BITMAPV5HEADER
      return true;
    default:
      return false;
  }
}

bool SupportedEncoding(int bpp, std::uint32_t compression, bool core, bool top_down) {
  if (core) return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24;
  switch (compression) {
    case kBiRgb:
      return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case kBiRle8:
      return bpp == 8 && !top_down;
    case kBiRle4:
      return bpp == 4 && !top_down;
    case kBiBitfields:
      return bpp == 16 || bpp == 32;
    default:
      return false;
  }
}

Layout ReadLayout(const Bytes& in) {
  in.Require(0, kFileHeaderSize);
  if (in.U8(0) != 'B' || in.U8(1) != 'M') throw EInvalidGraphic();
  const std::uint32_t off_bits = in.U32(10);

  in.Require(kFileHeaderSize, 4);
  const std::uint32_t header_size = in.U32(kFileHeaderSize);
  if (!KnownHeaderSize(header_size)) throw EInvalidGraphic();
  in.Require(kFileHeaderSize, header_size);

  const std::size_t h = kFileHeaderSize;
  const bool core = header_size == kCoreHeaderSize;
  std::int64_t width, height;
  int planes;
  Layout layout;
  std::uint32_t colours_used = 0;
  if (core) {
    width = in.U16(h + 4);
    height = in.U16(h + 6);
    planes = in.U16(h + 8);
    layout.bpp = in.U16(h + 10);
  } else {
    width = in.I32(h + 4);
    height = in.I32(h + 8);
    planes = in.U16(h + 12);
    layout.bpp = in.U16(h + 14);
    layout.compression = in.U32(h + 16);
    colours_used = in.U32(h + 32);
  }
  layout.top_down = height < 0;
  height = height < 0 ? -height : height;  // 64 bits: even the most negative height negates
  if (width <= 0 || height == 0 || planes != 1) throw EInvalidGraphic();
  if (!SupportedEncoding(layout.bpp, layout.compression, core, layout.top_down)) {
    throw EInvalidGraphic();
  }
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPixels) {
    throw EInvalidGraphic();
  }
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);

  std::size_t header_end = kFileHeaderSize + header_size;
  if (layout.compression == kBiBitfields) {
    // An info header keeps its masks in the 12 bytes after it; the later headers hold
    // them in their own fields, at the same place.
    const std::size_t masks_at = kFileHeaderSize + kInfoHeaderSize;
    if (header_size == kInfoHeaderSize) {
      in.Require(masks_at, 12);
      header_end += 12;
    }
    for (int i = 0; i < 3; ++i) layout.masks[i] = in.U32(masks_at + 4 * i);
  } else if (layout.bpp == 16) {
    layout.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (layout.bpp == 32) {
    layout.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }

  // A palette of up to 2^bpp entries: colours_used says how many, 0 meaning all. Above
  // 8 bits the file may still carry a palette (a hint for display), which is skipped.
  layout.palette_at = header_end;
  layout.palette_entry_size = core ? 3 : 4;
  if (layout.bpp <= 8) {
    const std::uint64_t full = std::uint64_t{1} << layout.bpp;
    layout.palette_declared = (core || colours_used == 0) ? full : colours_used;
    layout.palette_used = std::min(layout.palette_declared, full);
  } else {
    layout.palette_declared = core ? 0 : colours_used;
  }
  const std::uint64_t palette_end = header_end + layout.palette_used * layout.palette_entry_size;
  in.Require(header_end, palette_end - header_end);

  // The pixels start where the file header says when that is past the palette and
  // inside the file; otherwise (0, or an offset into the headers) right after the
  // palette the file sets aside.
  const std::uint64_t after_palette =
      header_end + layout.palette_declared * layout.palette_entry_size;
  if (off_bits >= palette_end && off_bits < in.Size()) {
    layout.pixels_at = off_bits;
  } else {
    layout.pixels_at = static_cast<std::size_t>(std::min<std::uint64_t>(after_palette, in.Size()));
  }
  return layout;
}

std::vector<Pixel> ReadPalette(const Bytes& in, const Layout& layout) {
  std::vector<Pixel> palette(layout.palette_used);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = layout.palette_at + i * layout.palette_entry_size;
    palette[i] = Pixel{in.U8(at + 2)} << 16 | Pixel{in.U8(at + 1)} << 8 | in.U8(at);
  }
  return palette;
}

// A palette index beyond the palette reads as black.
Pixel Lookup(const std::vector<Pixel>& palette, unsigned index) {
  return index < palette.size() ? palette[index] : kBlack;
}

// One colour channel under a mask, scaled to 0..255 whatever the mask's width.
class Channel {
 public:
  explicit Channel(std::uint32_t mask)
      : mask_(mask),
        shift_(mask == 0 ? 0 : std::countr_zero(mask)),
        max_(mask == 0 ? 0 : mask >> shift_) {}
  Pixel Of(std::uint32_t value) const {
    if (max_ == 0) return 0;
    const std::uint64_t v = (value & mask_) >> shift_;
    return static_cast<Pixel>((v * 255 + max_ / 2) / max_);
  }

 private:
  std::uint32_t mask_;
  int shift_;
  std::uint64_t max_;
};

void DecodeUncompressed(const Bytes& in, const Layout& layout, const std::vector<Pixel>& palette,
                        Bitmap& out) {
  const std::uint64_t stride =
      (static_cast<std::uint64_t>(layout.width) * layout.bpp + 31) / 32 * 4;
  // Checked before the bitmap is allocated: a header cannot make us allocate more than
  // the file could fill.
  in.Require(layout.pixels_at, stride * layout.height);
  out.SetSize(layout.width, layout.height);

  const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
  const auto masked = [&](std::uint32_t v) {
    return red.Of(v) << 16 | green.Of(v) << 8 | blue.Of(v);
  };
  for (int row = 0; row < layout.height; ++row) {
    const std::uint8_t* src =
        in.At(layout.pixels_at + static_cast<std::size_t>(row * stride), stride);
    Pixel* dst = out.Row(layout.top_down ? row : layout.height - 1 - row);
    for (int x = 0; x < layout.width; ++x) {
      switch (layout.bpp) {
        case 1:
          dst[x] = Lookup(palette, (src[x >> 3] >> (7 - (x & 7))) & 1);
          break;
        case 4:
          dst[x] = Lookup(palette, (x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4);
          break;
        case 8:
          dst[x] = Lookup(palette, src[x]);
          break;
        case 16:
          dst[x] = masked(static_cast<std::uint32_t>(src[2 * x] | src[2 * x + 1] << 8));
          break;
        case 24:
          dst[x] = Pixel{src[3 * x + 2]} << 16 | Pixel{src[3 * x + 1]} << 8 | src[3 * x];
          break;
        case 32: {
          const std::uint8_t* p = src + 4 * x;
          dst[x] = masked(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                          std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
          break;
        }
      }
    }
  }
}

// Run-length data, bottom row first. Runs and deltas that leave the bitmap are clipped;
// the data must end with end-of-bitmap, or the file counts as cut short.
void DecodeRle(const Bytes& in, const Layout& layout, const std::vector<Pixel>& palette,
               Bitmap& out) {
  // Pixels the data never reaches keep palette colour 0, as in a fresh bitmap whose
  // pixel bits are all zero.
  out.SetSize(layout.width, layout.height, Lookup(palette, 0));

  const bool four_bits = layout.compression == kBiRle4;
  const int width = layout.width, height = layout.height;
  // x and y stop at the first column and row outside the bitmap: everything there is
  // clipped, and they cannot overflow however long the data.
  int x = 0, y = 0;
  const auto put = [&](unsigned index) {
    if (x < width && y < height) out.At(x, height - 1 - y) = Lookup(palette, index);
    x = std::min(x + 1, width);
  };

  std::size_t at = layout.pixels_at;
  for (;;) {
    in.Require(at, 2);
    const unsigned count = in.U8(at), value = in.U8(at + 1);
    at += 2;
    if (count > 0) {
      // An encoded run: one index, or two alternating indices for four bits.
      for (unsigned i = 0; i < count && x < width; ++i) {
        put(!four_bits ? value : (i & 1) ? value & 0x0F : value >> 4);
      }
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        y = std::min(y + 1, height);
        break;
      case 1:  // end of bitmap
        return;
      case 2:  // delta: move right and up
        in.Require(at, 2);
        x = std::min(x + static_cast<int>(in.U8(at)), width);
        y = std::min(y + static_cast<int>(in.U8(at + 1)), height);
        at += 2;
        break;
      default: {  // absolute run of `value` indices, padded to a 16-bit boundary
        const std::size_t bytes = four_bits ? (value + 1) / 2 : value;
        in.Require(at, bytes + (bytes & 1));
        for (unsigned i = 0; i < value && x < width; ++i) {
          const unsigned byte = in.U8(at + (four_bits ? i / 2 : i));
          put(!four_bits ? byte : (i & 1) ? byte & 0x0F : byte >> 4);
        }
        at += bytes + (bytes & 1);
        break;
      }
    }
  }
}

// How far into the file the picture goes: exactly that for uncompressed rows, at most
// that for run-length data.
std::uint64_t PictureEnd(const Layout& layout) {
  const auto width = static_cast<std::uint64_t>(layout.width);
  const auto height = static_cast<std::uint64_t>(layout.height);
  if (layout.compression == kBiRle8 || layout.compression == kBiRle4) {
    return layout.pixels_at + LongestRunLengthData(width, height);
  }
  return layout.pixels_at + (width * layout.bpp + 31) / 32 * 4 * height;
}

// Better than the old way: the headers are read and checked first, and the rest only
// as far as the picture they describe can need, so a huge file (or one that only claims
// a huge picture) costs no more than the picture itself.
Bitmap DecodeFrom(const ByteSource& source) {
  const std::uint64_t size = source.Size();
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(std::min<std::uint64_t>(size, kLongestHead)));
  if (!source.Read(0, bytes.size(), bytes.data())) throw EReadError();
  const Bytes head(bytes.data(), bytes.size(), size);
  const Layout layout = ReadLayout(head);
  const std::vector<Pixel> palette = ReadPalette(head, layout);

  const bool run_length = layout.compression == kBiRle8 || layout.compression == kBiRle4;
  const std::uint64_t end = PictureEnd(layout);
  // Uncompressed rows must all be there, which is known before any is read.
  if (!run_length && end > size) throw EReadError();
  const auto wanted = static_cast<std::size_t>(std::min(end, size));
  if (wanted > bytes.size()) {
    const std::size_t have = bytes.size();
    bytes.resize(wanted);
    if (!source.Read(have, wanted - have, bytes.data() + have)) throw EReadError();
  }
  const std::size_t kept = std::min(wanted, bytes.size());
  const Bytes in(bytes.data(), kept, kept);
  Bitmap bitmap;
  if (run_length) {
    DecodeRle(in, layout, palette, bitmap);
  } else {
    DecodeUncompressed(in, layout, palette, bitmap);
  }
  return bitmap;
}

}  // namespace

Bitmap DecodeBmp(const std::uint8_t* data, std::size_t size) {
  return DecodeFrom(MemorySource(data, size));
}

Bitmap LoadBmpFile(const std::string& path, const std::string& shown_name) {
  const auto file = RegularFile::Open(path);
  if (!file) throw EFOpenError(shown_name);
  // The decoder knows no file: its errors are raised again naming this one.
  try {
    return DecodeFrom(*file);
  } catch (const EInvalidGraphic&) {
    throw EInvalidGraphic(shown_name);
  } catch (const EReadError&) {
    throw EReadError(shown_name);
  }
}

}  // namespace plat
