// The committed data against what the game relies on: the sheet's format, its masks,
// the strip's repeated rows, pictures that must differ, and the sounds' formats and
// lengths (the bet sound paces the automatic bet, the pay sound must end before the next
// count-out tick).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "rules/pay_lines.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string DataPath(const std::string& name) {
  return std::string(ZANDORIK_DATA_DIR) + "/" + name;
}

Bytes ReadAll(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t U16(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// Just enough of a BMP reader for our own 24-bit sheet; the platform's reader can take
// its place once it is in.
struct SheetFile {
  Bytes bytes;
  std::uint32_t header_size = 0, pixel_offset = 0, compression = 0;
  std::int32_t width = 0, height = 0;
  std::uint32_t planes = 0, bits = 0;
  plat::Bitmap pixels;
};

SheetFile LoadSheet() {
  SheetFile f;
  f.bytes = ReadAll("slot20.bmp");
  const Bytes& b = f.bytes;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return f;
  f.pixel_offset = U32(b, 10);
  f.header_size = U32(b, 14);
  f.width = static_cast<std::int32_t>(U32(b, 18));
  f.height = static_cast<std::int32_t>(U32(b, 22));
  f.planes = U16(b, 26);
  f.bits = U16(b, 28);
  f.compression = U32(b, 30);
  const int rows = std::abs(f.height);
  const std::size_t stride = (static_cast<std::size_t>(f.width) * 3 + 3) / 4 * 4;
  if (f.bits != 24 || f.width <= 0 || f.pixel_offset + stride * rows > b.size()) return f;
  f.pixels.SetSize(f.width, rows);
  for (int y = 0; y < rows; ++y) {
    const int file_row = f.height > 0 ? rows - 1 - y : y;  // bottom-up unless negative
    const std::uint8_t* p = b.data() + f.pixel_offset + stride * file_row;
    for (int x = 0; x < f.width; ++x, p += 3) f.pixels.At(x, y) = p[0] | (p[1] << 8) | (p[2] << 16);
  }
  return f;
}

const SheetFile& Sheet() {
  static const SheetFile sheet = LoadSheet();
  return sheet;
}

struct Region {
  int x, y, w, h;
};

bool SamePixels(const Region& a, const Region& b) {
  const plat::Bitmap& s = Sheet().pixels;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (s.At(a.x + x, a.y + y) != s.At(b.x + x, b.y + y)) return false;
  return true;
}

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(Sheet().pixels.IsEmpty()) << "cannot read slot20.bmp"; }
};

TEST(SheetFileTest, IsAnUncompressed24BitBmpLargeEnoughForTheLayout) {
  const SheetFile& f = Sheet();
  ASSERT_GE(f.bytes.size(), 54u);
  EXPECT_EQ(f.bytes[0], 'B');
  EXPECT_EQ(f.bytes[1], 'M');
  EXPECT_GE(f.header_size, 40u);
  EXPECT_EQ(f.planes, 1u);
  EXPECT_EQ(f.bits, 24u);
  EXPECT_EQ(f.compression, 0u) << "BI_RGB";
  EXPECT_GE(f.width, 582);
  EXPECT_GE(std::abs(f.height), 796);
  EXPECT_FALSE(f.pixels.IsEmpty()) << "pixel data cut short";
}

struct MaskedRegion {
  const char* name;
  Region picture;
  int mask_dy;
};

const MaskedRegion kMasked[] = {
    {"game over", {138, 300, 290, 48}, 50}, {"bonus", {138, 400, 290, 48}, 50},
    {"big win", {138, 500, 290, 48}, 50},   {"save", {430, 300, 148, 48}, 50},
    {"load", {430, 400, 148, 48}, 50},      {"title", {2, 600, 580, 96}, 100}};

TEST_F(SheetTest, MasksAreBlackAndWhiteAndPicturesAreBlackWhereTheMaskIsWhite) {
  const plat::Bitmap& s = Sheet().pixels;
  for (const MaskedRegion& m : kMasked) {
    int opaque = 0, wrong_mask = 0, lit_outside = 0;
    for (int y = 0; y < m.picture.h; ++y)
      for (int x = 0; x < m.picture.w; ++x) {
        const plat::Pixel pic = s.At(m.picture.x + x, m.picture.y + y);
        const plat::Pixel mask = s.At(m.picture.x + x, m.picture.y + m.mask_dy + y);
        if (mask == plat::kBlack)
          ++opaque;
        else if (mask != plat::kWhite)
          ++wrong_mask;
        else if (pic != plat::kBlack)
          ++lit_outside;
      }
    EXPECT_EQ(wrong_mask, 0) << m.name << ": mask pixels neither black nor white";
    EXPECT_EQ(lit_outside, 0) << m.name << ": picture pixels not black where the mask is white";
    // A notice is a plate with its text: it must cover a good part of its rectangle.
    EXPECT_GT(opaque, m.picture.w * m.picture.h / 4) << m.name << ": hardly anything opaque";
    EXPECT_LT(opaque, m.picture.w * m.picture.h) << m.name << ": no transparent part at all";
  }
}

TEST_F(SheetTest, StripRepeatsSymbolSevenInItsFirstRows) {
  EXPECT_TRUE(SamePixels({0, 0, 64, 64}, {0, 448, 64, 64}));
}

TEST_F(SheetTest, TheSevenSymbolsDiffer) {
  for (int a = 1; a <= 7; ++a)
    for (int b = a + 1; b <= 7; ++b)
      EXPECT_FALSE(SamePixels({0, 64 * a, 64, 64}, {0, 64 * b, 64, 64})) << a << " and " << b;
}

// A bouncing symbol 7 shows the counter plate's top ten rows below itself; they must be
// plain reel, the colour that fills most of the strip.
TEST_F(SheetTest, PlateRowsBelowTheStripContinueTheReel) {
  const plat::Bitmap& s = Sheet().pixels;
  std::map<plat::Pixel, int> count;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 64; ++x) ++count[s.At(x, y)];
  const plat::Pixel reel =
      std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  for (int y = 512; y < 522; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(s.At(x, y), reel) << "at " << x << "," << y;
}

TEST_F(SheetTest, LitAndUnlitPicturesDiffer) {
  EXPECT_FALSE(SamePixels({64, 360, 72, 32}, {64, 392, 72, 32})) << "lamp";
  for (int line = 1; line <= kLineCount; ++line)
    EXPECT_FALSE(SamePixels({88, 24 * (line - 1), 24, 24}, {112, 24 * (line - 1), 24, 24}))
        << "marker of line " << line;
}

TEST_F(SheetTest, EachLineHasAMarkerOfItsOwn) {
  for (int lit : {0, 1})
    for (int a = 1; a <= 8; ++a)
      for (int b = a + 1; b <= 8; ++b)
        EXPECT_FALSE(SamePixels({88 + 24 * lit, 24 * (a - 1), 24, 24},
                                {88 + 24 * lit, 24 * (b - 1), 24, 24}))
            << "lines " << a << " and " << b << (lit ? " lit" : " unlit");
}

TEST_F(SheetTest, TheTenDigitsDiffer) {
  for (int a = 0; a < 10; ++a)
    for (int b = a + 1; b < 10; ++b)
      EXPECT_FALSE(SamePixels({64, 36 * a, 24, 36}, {64, 36 * b, 24, 36})) << a << " and " << b;
}

// The words of the game-over plate stay inside its red border, with dark plate between
// (on the window the plate is only stretched, so what holds here holds there).
TEST_F(SheetTest, GameOverLettersStayInsideTheRedBorder) {
  const plat::Bitmap& s = Sheet().pixels;
  const Region plate = kMasked[0].picture;
  const auto channel = [](plat::Pixel p, int shift) { return (p >> shift) & 0xFF; };
  const auto red = [&](plat::Pixel p) {
    return channel(p, 16) >= 0xA0 && channel(p, 8) < 0x70 && channel(p, 0) < 0x80;
  };
  const auto letter = [&](plat::Pixel p) {  // the white to grey of the words
    return channel(p, 16) >= 0x80 && channel(p, 8) >= 0x80 && channel(p, 0) >= 0x90;
  };
  constexpr int kClearance = 4;
  int letter_rows = 0;
  for (int y = 0; y < plate.h; ++y) {
    int left_red = -1, right_red = plate.w, first = plate.w, last = -1;
    for (int x = 0; x < plate.w; ++x) {
      const plat::Pixel p = s.At(plate.x + x, plate.y + y);
      if (red(p) && x < plate.w / 2) left_red = x;
      if (red(p) && x >= plate.w / 2 && right_red == plate.w) right_red = x;
      if (letter(p)) first = std::min(first, x), last = x;
    }
    if (last < 0) continue;
    ++letter_rows;
    // Where the words run over the border, its red is gone from the row altogether.
    EXPECT_TRUE(left_red >= 0 && first - left_red >= kClearance) << "row " << y;
    EXPECT_TRUE(right_red < plate.w && right_red - last >= kClearance) << "row " << y;
  }
  EXPECT_GT(letter_rows, plate.h / 3) << "no words found on the plate";
}

// Just enough of a WAV reader for our own files; the platform's reader can take its
// place once it is in.
struct Wave {
  bool ok = false;
  std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
  double Ms() const { return rate ? 1000.0 * samples.size() / rate : 0; }
};

Wave ReadWave(const std::string& name) {
  const Bytes b = ReadAll(name);
  Wave w;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    return w;
  bool have_format = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return w;
    if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
      w.format = U16(b, body);
      w.channels = U16(b, body + 2);
      w.rate = U32(b, body + 4);
      w.bits = U16(b, body + 14);
      have_format = true;
    } else if (!std::memcmp(b.data() + at, "data", 4) && have_format && w.bits == 16) {
      for (std::size_t i = 0; i + 1 < size; i += 2)
        w.samples.push_back(static_cast<std::int16_t>(U16(b, body + i)));
      w.ok = true;
    }
    at = body + size + (size & 1);
  }
  return w;
}

struct SoundCase {
  const char* name;
  double min_ms, max_ms;
};

const SoundCase kSounds[] = {
    {"stop.wav", 40, 300},      // a short thunk per stopping reel
    {"bet.wav", 100, 150},      // paces the automatic bet of one line per 100 ms tick
    {"start.wav", 200, 1000},   // the lever
    {"pay.wav", 50, 150},       // must end before the next count-out tick, 155 ms on
    {"payend.wav", 300, 1500},  // the closing chime
    {"fan1.wav", 1500, 4000},   // fanfares hold the game while they play
    {"fan2.wav", 1500, 4000}};

TEST(SoundTest, EachCueIsA16BitPcmMonoWaveOfTheRightLength) {
  for (const SoundCase& c : kSounds) {
    const Wave w = ReadWave(c.name);
    ASSERT_TRUE(w.ok) << c.name << " is not a readable WAV file";
    EXPECT_EQ(w.format, 1u) << c.name;
    EXPECT_EQ(w.channels, 1u) << c.name;
    EXPECT_EQ(w.bits, 16u) << c.name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << c.name << " at " << w.rate << " Hz";
    EXPECT_GE(w.Ms(), c.min_ms) << c.name;
    EXPECT_LE(w.Ms(), c.max_ms) << c.name;
  }
}

// Starting or stopping away from silence clicks; a full-scale sample means clipping.
TEST(SoundTest, CuesStartAndEndInSilenceAndDoNotClip) {
  for (const SoundCase& c : kSounds) {
    const Wave w = ReadWave(c.name);
    ASSERT_FALSE(w.samples.empty()) << c.name;
    EXPECT_LT(std::abs(w.samples.front()), 64) << c.name;
    EXPECT_LT(std::abs(w.samples.back()), 64) << c.name;
    const auto [lo, hi] = std::minmax_element(w.samples.begin(), w.samples.end());
    EXPECT_LT(std::max(-static_cast<int>(*lo), static_cast<int>(*hi)), 32000) << c.name;
  }
}

TEST(ScoreFileTest, StartsTheFirstGameWithTheHiScore1000) {
  const Bytes b = ReadAll("pts.dat");
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1], 1000 % 256) << "the hi-score byte merges into the starting 1000";
}

TEST(HelpFileTest, IsAnHtmlPageInUtf8) {
  const Bytes b = ReadAll("ZANDORIK.HLP");
  const std::string text(b.begin(), b.end());
  EXPECT_NE(text.find("<html"), std::string::npos);
  EXPECT_NE(text.find("charset=\"utf-8\""), std::string::npos);
  EXPECT_NE(text.find("配当表"), std::string::npos);
  EXPECT_NE(text.find("English"), std::string::npos);
}

// The help window shows data/ZANDORIK.HLP; tools/help holds the page it is copied from.
TEST(HelpFileTest, IsTheCopyOfTheHelpPage) {
  const Bytes page = ReadAll("../tools/help/zandorik_help.html");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(ReadAll("ZANDORIK.HLP") == page) << "run tools/make_data.sh";
}

TEST(HelpFileTest, PaysWhatTheGamePays) {
  const Bytes b = ReadAll("ZANDORIK.HLP");
  const std::string text(b.begin(), b.end());
  const std::pair<const char*, int> symbols[] = {
      {"Red seven", 7}, {"BAR", 5}, {"Watermelon (bonus symbol)", 3}, {"Bell", 6}, {"Cherries", 1},
      {"Lemon", 2},     {"Plum", 4}};
  for (const auto& [name, symbol] : symbols) {
    const std::string row = std::string("<tr><td>") + name + "</td><td align=\"right\">" +
                            std::to_string(kPayTable[symbol]) + "</td></tr>";
    EXPECT_NE(text.find(row), std::string::npos) << row;
  }
  const std::string best = std::to_string(kPayTable[7] * kLineCount);
  EXPECT_NE(text.find("最高の " + best + " 点"), std::string::npos) << best;
  EXPECT_NE(text.find("the best spin pays " + best), std::string::npos) << best;
}

}  // namespace
