// The picture reader on files that are valid: every header, depth and encoding, the
// row order, palettes, masks, where the pixels start, and run-length data that skips
// pixels or leaves the bitmap.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bmp_reader.h"
#include "platform/errors.h"
#include "tests/platform_readers/bmp_test_support.h"

namespace readers_test {
namespace {

using plat::Bitmap;
using plat::DecodeBmp;

Bitmap Decode(const Bytes& bytes) {
  return DecodeBmp(bytes.data(), bytes.size());
}

struct FixtureCase {
  const char* file;
  const std::vector<std::string>* picture;
};

class FixtureDecodes : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureDecodes, ToThePictureItWasMadeFrom) {
  EXPECT_EQ(Letters(Decode(Fixture(GetParam().file))), *GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    MadeByOtherTools, FixtureDecodes,
    testing::Values(
        FixtureCase{"core_1.bmp", &kMono}, FixtureCase{"core_4.bmp", &kPicture},
        FixtureCase{"core_8.bmp", &kPicture}, FixtureCase{"core_24.bmp", &kPicture},
        FixtureCase{"info_1.bmp", &kMono}, FixtureCase{"info_1_red_blue.bmp", &kMonoRedBlue},
        FixtureCase{"info_4.bmp", &kPicture}, FixtureCase{"info_8.bmp", &kPicture},
        FixtureCase{"info_24.bmp", &kPicture}, FixtureCase{"info_32.bmp", &kPicture},
        FixtureCase{"info_rle4.bmp", &kPicture}, FixtureCase{"info_rle8.bmp", &kPicture},
        FixtureCase{"v4_1.bmp", &kMono}, FixtureCase{"v4_24.bmp", &kPicture},
        FixtureCase{"v5_4.bmp", &kPicture}, FixtureCase{"v5_24.bmp", &kPicture},
        FixtureCase{"v5_16_555.bmp", &kPicture}, FixtureCase{"v5_16_565.bmp", &kPicture},
        FixtureCase{"v5_32_8888.bmp", &kPicture}, FixtureCase{"v5_rle8.bmp", &kPicture}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      return name;
    });

// A negative height stores the top row first. No tool at hand writes that, so the
// bottom-up fixtures are turned round: rows reversed, height negated.
Bytes TopDown(Bytes file) {
  const std::uint32_t off = GetU32(file, 10);
  const std::int32_t width = static_cast<std::int32_t>(GetU32(file, 18));
  const std::int32_t height = static_cast<std::int32_t>(GetU32(file, 22));
  const std::uint16_t bpp = file[28] | file[29] << 8;
  const std::size_t stride = (static_cast<std::size_t>(width) * bpp + 31) / 32 * 4;
  for (std::int32_t y = 0; y < height / 2; ++y) {
    std::swap_ranges(file.begin() + off + y * stride, file.begin() + off + (y + 1) * stride,
                     file.begin() + off + (height - 1 - y) * stride);
  }
  PutU32(file, 22, static_cast<std::uint32_t>(-height));
  return file;
}

TEST(BmpTopDown, NegativeHeightReadsRowsFromTheTop) {
  for (const char* file : {"info_1_red_blue.bmp", "info_4.bmp", "info_8.bmp", "info_24.bmp",
                           "v5_16_565.bmp", "v5_32_8888.bmp"}) {
    const auto& picture = std::string(file) == "info_1_red_blue.bmp" ? kMonoRedBlue : kPicture;
    EXPECT_EQ(Letters(Decode(TopDown(Fixture(file)))), picture) << file;
  }
}

// The 16- and 32-bit encodings as bytes: one pixel value per letter.
Bytes PackRows(const std::vector<std::string>& top_first, int bytes_per_pixel,
               std::uint32_t (*encode)(plat::Pixel)) {
  std::vector<Bytes> rows;
  for (auto row = top_first.rbegin(); row != top_first.rend(); ++row) {
    Bytes bytes;
    for (char letter : *row) {
      const std::uint32_t value = encode(ColourOf(letter));
      for (int i = 0; i < bytes_per_pixel; ++i) bytes.push_back((value >> (8 * i)) & 0xFF);
    }
    rows.push_back(bytes);
  }
  return PadRows(rows);
}

std::uint32_t As555(plat::Pixel p) {
  return (p >> 19 & 0x1F) << 10 | (p >> 11 & 0x1F) << 5 | (p >> 3 & 0x1F);
}
std::uint32_t As565(plat::Pixel p) {
  return (p >> 19 & 0x1F) << 11 | (p >> 10 & 0x3F) << 5 | (p >> 3 & 0x1F);
}
// Blue in the high byte, red in the low one, alpha full.
std::uint32_t AsBgrWithAlpha(plat::Pixel p) {
  return 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
}
// 1 bit of red in the top bit, then 10 bits each of green and blue; only the ends of the
// scales, which any scaling keeps.
std::uint32_t As1_10_10(plat::Pixel p) {
  return (p >> 23 & 1) << 31 | ((p >> 8 & 0xFF) ? 0x3FFu : 0) << 10 | ((p & 0xFF) ? 0x3FFu : 0);
}

TEST(BmpMasks, EveryHeaderThatCarriesMasks) {
  struct Case {
    const char* what;
    std::uint32_t header_size;
    int bpp;
    std::uint32_t compression;
    std::vector<std::uint32_t> masks;
    std::uint32_t (*encode)(plat::Pixel);
  };
  const Case cases[] = {
      {"16-bit BI_RGB is 5-5-5", 40, 16, 0, {}, As555},
      {"masks after an info header", 40, 16, 3, {0xF800, 0x07E0, 0x001F}, As565},
      {"V2 header", 52, 16, 3, {0xF800, 0x07E0, 0x001F}, As565},
      {"V3 header, alpha ignored", 56, 32, 3, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, AsBgrWithAlpha},
      {"V4 header", 108, 32, 3, {0x80000000, 0x000FFC00, 0x3FF}, As1_10_10},
      {"32 bits with masks after an info header",
       40,
       32,
       3,
       {0xFF, 0xFF00, 0xFF0000},
       AsBgrWithAlpha},
      // Without BI_BITFIELDS the masks a V4 or V5 header holds do not apply.
      {"V5 header, BI_RGB", 124, 16, 0, {0xF800, 0x07E0, 0x001F}, As555},
  };
  for (const Case& c : cases) {
    BmpFields fields{.header_size = c.header_size,
                     .width = 7,
                     .height = 5,
                     .bpp = static_cast<std::uint16_t>(c.bpp),
                     .compression = c.compression,
                     .masks = c.masks,
                     .pixels = PackRows(kPicture, c.bpp / 8, c.encode)};
    EXPECT_EQ(Letters(Decode(BuildBmp(fields))), kPicture) << c.what;
  }
}

TEST(BmpMasks, NarrowAndWideChannelsScaleToEightBits) {
  // 4-4-4 (no alpha) and a mid value in 10 bits; a zero mask gives a channel of 0.
  BmpFields fields{.width = 3,
                   .height = 1,
                   .bpp = 16,
                   .compression = 3,
                   .masks = {0x0F00, 0x00F0, 0x0000},
                   .pixels = {0xF0, 0x0F, 0x80, 0x08, 0x00, 0x00, 0, 0}};
  const Bitmap small = Decode(BuildBmp(fields));
  EXPECT_EQ(small.At(0, 0), 0xFFFF00u);
  EXPECT_EQ(small.At(1, 0), 0x888800u);
  EXPECT_EQ(small.At(2, 0), 0x000000u);

  fields.bpp = 32;
  fields.width = 1;
  fields.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
  fields.pixels = {0x00, 0x00, 0x00, 0x20};  // red 512 of 1023
  EXPECT_EQ(Decode(BuildBmp(fields)).At(0, 0), 0x800000u);
}

TEST(BmpPalette, ColoursUsedSizesThePaletteAndIndicesBeyondItAreBlack) {
  // Two colours for eight bits: index 1 is green, 2 and 255 fall outside.
  BmpFields fields{.width = 4,
                   .height = 1,
                   .bpp = 8,
                   .colours_used = 2,
                   .palette = {0xFF0000, 0x00FF00},
                   .pixels = {0, 1, 2, 255}};
  EXPECT_EQ(Letters(Decode(BuildBmp(fields))), std::vector<std::string>{"RGKK"});
}

TEST(BmpPalette, MoreColoursThanTheDepthHoldsAreSkippedOver) {
  // 20 entries for 4 bits: only 16 can be used, but the pixels follow all 20 when the
  // file header gives no offset.
  BmpFields fields{.width = 2, .height = 1, .bpp = 4, .colours_used = 20, .off_bits = 0};
  fields.palette.assign(20, 0xFFFFFF);
  fields.palette[0] = 0xFF0000;
  fields.palette[15] = 0x0000FF;
  fields.pixels = {0x0F, 0, 0, 0};
  EXPECT_EQ(Letters(Decode(BuildBmp(fields))), std::vector<std::string>{"RB"});
}

TEST(BmpPixelOffset, TheFileHeaderOffsetIsUsedOnlyWhenItIsSane) {
  // One red pixel right after the header, then a blue one at offset 70.
  BmpFields fields{.width = 1, .height = 1, .bpp = 24};
  fields.pixels = Bytes(20, 0);
  fields.pixels[2] = 0xFF;   // red at 54
  fields.pixels[16] = 0xFF;  // blue at 70
  const struct {
    std::uint32_t off_bits;
    char pixel;
  } cases[] = {{54, 'R'}, {70, 'B'},   {0, 'R'},         {20, 'R'},
               {53, 'R'}, {1000, 'R'}, {0xFFFFFFFF, 'R'}};
  for (const auto& c : cases) {
    fields.off_bits = c.off_bits;
    EXPECT_EQ(Letters(Decode(BuildBmp(fields))), std::vector<std::string>{std::string(1, c.pixel)})
        << "offset " << c.off_bits;
  }
}

TEST(BmpPixelOffset, AnOffsetInsideThePaletteFallsBackToAfterIt) {
  BmpFields fields{.width = 1,
                   .height = 1,
                   .bpp = 8,
                   .colours_used = 2,
                   .palette = {0xFF0000, 0x0000FF},
                   .pixels = {1, 0, 0, 0},
                   .off_bits = 58};
  EXPECT_EQ(Letters(Decode(BuildBmp(fields))), std::vector<std::string>{"B"});
}

// Run-length data for a 7x5 picture with the palette 0 grey, 1 red, 2 green, 3 blue.
Bitmap DecodeRle(int bpp, Bytes runs, int width = 7, int height = 5) {
  BmpFields fields{.width = width,
                   .height = height,
                   .bpp = static_cast<std::uint16_t>(bpp),
                   .compression = bpp == 8 ? 1u : 2u,
                   .colours_used = 4,
                   .palette = {0x808080, 0xFF0000, 0x00FF00, 0x0000FF},
                   .pixels = std::move(runs)};
  return Decode(BuildBmp(fields));
}

TEST(BmpRle, PixelsNoRunReachesKeepPaletteColourZero) {
  // Made by hand and checked against ImageMagick's reading by make_fixtures.sh.
  EXPECT_EQ(Letters(Decode(Fixture("info_rle8_delta.bmp"))),
            (std::vector<std::string>{"Bgggggg", "ggggggg", "BRGgggg", "gggggGG", "RRRgggg"}));
  // End of bitmap at once: the whole picture is colour 0.
  EXPECT_EQ(Letters(DecodeRle(8, {0, 1}, 2, 2)), (std::vector<std::string>{"gg", "gg"}));
}

TEST(BmpRle, RunsThatLeaveTheBitmapAreClippedNotWrapped) {
  // RLE8, bottom row first: a run of 10 reds on a row of 7; an absolute run of 9 (with
  // its pad) on the next; a delta far past the right edge and the top, then more runs,
  // which land nowhere.
  const Bitmap rle8 = DecodeRle(8, {10, 1, 0,   0,                                    // row 0
                                    0,  9, 3,   3,   3,   3, 3, 3, 3, 2, 2, 0, 0, 0,  // row 1
                                    2,  2, 0,   0,                                    // row 2
                                    0,  2, 200, 200, 255, 3, 0, 0, 5, 1, 0, 1});
  EXPECT_EQ(Letters(rle8),
            (std::vector<std::string>{"ggggggg", "ggggggg", "GGggggg", "BBBBBBB", "RRRRRRR"}));
  // RLE4: a run of alternating red and green past the edge, an absolute run of 11
  // nibbles (six bytes, even, no pad) past it on the next row.
  const Bitmap rle4 = DecodeRle(4, {9, 0x12, 0,    0,                                   //
                                    0, 11,   0x33, 0x33, 0x33, 0x32, 0x22, 0x20, 0, 0,  //
                                    0, 2,    0,    2,    3,    0x33, 0,    1});
  EXPECT_EQ(Letters(rle4),
            (std::vector<std::string>{"BBBgggg", "ggggggg", "ggggggg", "BBBBBBB", "RGRGRGR"}));
}

TEST(BmpRle, OddAbsoluteRunsSkipTheirPadByte) {
  // RLE8: 3 bytes and a pad; RLE4: 5 nibbles in 3 bytes and a pad; then a run.
  EXPECT_EQ(Letters(DecodeRle(8, {0, 3, 1, 2, 3, 0xEE, 1, 1, 0, 1}, 4, 1)),
            std::vector<std::string>{"RGBR"});
  EXPECT_EQ(Letters(DecodeRle(4, {0, 5, 0x12, 0x31, 0x20, 0xEE, 1, 0x30, 0, 1}, 6, 1)),
            std::vector<std::string>{"RGBRGB"});
}

}  // namespace
}  // namespace readers_test
