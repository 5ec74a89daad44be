/*
 * Makes the files a headless run reads and puts them in a scratch directory. WriteGameData drives
 * the rest: it paints the test sheet, encodes it as a BMP, encodes silence for the sounds and
 * writes each result through WriteBytes. The encoders append to a growing vector, so the order of
 * the Put calls is the file layout. A file that can't be opened or fully written throws
 * std::runtime_error, so a test stops there instead of running on incomplete data.
 */
#include "tests/support/test_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/raster.h"
#include "rules/pay_lines.h"

namespace testing_support {

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, so the template must end in them and be a writable
  // string.
  std::string pattern = (std::filesystem::temp_directory_path() / "zandorik-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Restore write permission first so that read-only fixtures can be removed.
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // O_TRUNC drops what the file held before, so WriteGameData can be called again on the same
  // directory.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + path);
  const ssize_t n = ::write(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (n != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("short write " + path);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::vector<std::uint8_t> out;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) throw std::runtime_error("cannot read " + path);
  std::uint8_t buf[4096];
  // A read may return fewer bytes than the buffer holds, so just the n bytes received are
  // appended.
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.insert(out.end(), buf, buf + n);
  ::close(fd);
  return out;
}

namespace {
// Low byte first whatever the host's byte order: 0x0102 is stored as 02 01.
void Put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const plat::Bitmap& bitmap) {
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  // BMP rows are padded to a multiple of four bytes: the test sheet's 582 pixels take 1746 bytes,
  // stored as 1748.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> v;
  v.push_back('B');
  v.push_back('M');
  // 54 is the 14-byte file header plus the 40-byte info header, so it is also the offset of the
  // pixels.
  Put32(v, 54 + stride * h);
  Put32(v, 0);
  Put32(v, 54);
  Put32(v, 40);
  Put32(v, w);
  // A positive height declares the rows bottom-up, which is why the pixel loop starts at h - 1.
  Put32(v, h);
  Put16(v, 1);
  Put16(v, 24);
  Put32(v, 0);
  Put32(v, stride * h);
  Put32(v, 2835);
  Put32(v, 2835);
  Put32(v, 0);
  Put32(v, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const plat::Pixel p = bitmap.At(x, y);
      // Blue goes first: a pixel is 0xRRGGBB and BMP stores blue, green, red.
      v.push_back(p & 0xFF);
      v.push_back((p >> 8) & 0xFF);
      v.push_back((p >> 16) & 0xFF);
    }
    for (int pad = w * 3; pad < stride; ++pad) v.push_back(0);
  }
  return v;
}

std::vector<std::uint8_t> EncodeSilentWav(int ms) {
  const std::uint32_t rate = 8000;
  // 50 ms gives 400 samples, or 800 bytes. The product is 32 bits wide, so ms must stay at or
  // below 536870.
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(ms) / 1000;
  const std::uint32_t data = samples * 2;
  std::vector<std::uint8_t> v = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining headers, then the
  // samples.
  Put32(v, 36 + data);
  for (char c : std::string("WAVEfmt ")) v.push_back(c);
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, 1);
  Put32(v, rate);
  Put32(v, rate * 2);
  Put16(v, 2);
  Put16(v, 16);
  for (char c : std::string("data")) v.push_back(c);
  Put32(v, data);
  v.resize(v.size() + data, 0);
  return v;
}

// Symbol 1 is 0x100090 and symbol 7 is 0x7000F0, which differs from kStripTop, so the two copies
// of symbol 7 can be told apart.
plat::Pixel TestSheetColours::Symbol(int s) {
  return 0x100000u * s + 0x000010u * s + 0x80;
}
plat::Pixel TestSheetColours::Digit(int d) {
  return 0x0A0B00u + 0x000001u * (d + 1) * 16;
}
plat::Pixel TestSheetColours::Marker(int line, int lit) {
  return 0x400000u + 0x001000u * line + (lit ? 0x0000C0u : 0x000030u);
}

namespace {
void Fill(plat::Bitmap& b, int x, int y, int w, int h, plat::Pixel c) {
  plat::FillRect(b, plat::Rect{x, y, w, h}, c);
}
// A masked picture: colour inside, a 4-pixel transparent border.
void Masked(plat::Bitmap& b, int x, int y, int w, int h, int mask_dy, plat::Pixel c) {
  Fill(b, x, y, w, h, plat::kBlack);
  Fill(b, x + 4, y + 4, w - 8, h - 8, c);
  // mask_dy must be at least h, or the mask would paint over the picture; the sheet uses 50 for 48
  // rows and 100 for 96.
  Fill(b, x, y + mask_dy, w, h, plat::kWhite);
  Fill(b, x + 4, y + mask_dy + 4, w - 8, h - 8, plat::kBlack);
}
}  // namespace

plat::Bitmap MakeTestSheet() {
  using C = TestSheetColours;
  plat::Bitmap b(582, 796, 0x010101);
  Fill(b, 0, 0, 64, 64, C::kStripTop);
  b.At(0, 0) = plat::kWhite;
  for (int s = 1; s <= 7; ++s) {
    Fill(b, 0, 64 * s, 64, 64, C::Symbol(s));
    // Set after the fill, which would otherwise cover it.
    b.At(0, 64 * s) = plat::kWhite;
  }
  for (int d = 0; d <= 9; ++d) Fill(b, 64, 36 * d, 24, 36, C::Digit(d));
  Fill(b, 64, 360, 72, 32, C::kLampUnlit);
  Fill(b, 64, 392, 72, 32, C::kLampLit);
  for (int line = 1; line <= kLineCount; ++line) {
    Fill(b, 88, 24 * (line - 1), 24, 24, C::Marker(line, 0));
    Fill(b, 112, 24 * (line - 1), 24, 24, C::Marker(line, 1));
  }
  Fill(b, 136, 0, 296, 296, C::kBoard);
  Fill(b, 0, 512, 136, 52, C::kPlate);
  // Painted over the plate's top rows, so it has to follow the plate.
  Fill(b, 0, 512, 136, 10, C::kPlateTop);
  Masked(b, 138, 300, 290, 48, 50, C::kGameOver);
  Masked(b, 138, 400, 290, 48, 50, C::kBonus);
  Masked(b, 138, 500, 290, 48, 50, C::kBigWin);
  Masked(b, 430, 300, 148, 48, 50, C::kSave);
  Masked(b, 430, 400, 148, 48, 50, C::kLoad);
  Masked(b, 2, 600, 580, 96, 100, C::kTitle);
  return b;
}

void WriteGameData(const TempDir& dir, const DataLengths& l, std::vector<std::uint8_t> score) {
  WriteBytes(dir.File("slot20.bmp"), EncodeBmp24(MakeTestSheet()));
  const std::pair<const char*, int> sounds[] = {
      {"stop.wav", l.stop},     {"bet.wav", l.bet},   {"start.wav", l.start}, {"pay.wav", l.pay},
      {"payend.wav", l.payend}, {"fan1.wav", l.fan1}, {"fan2.wav", l.fan2}};
  for (const auto& [name, ms] : sounds) WriteBytes(dir.File(name), EncodeSilentWav(ms));
  WriteBytes(dir.File("pts.dat"), score);
}

}  // namespace testing_support
