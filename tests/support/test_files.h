#pragma once
// Files for headless tests: a fresh temporary directory per test, BMP and WAV writers,
// and a small test sprite sheet with a distinct colour in every region, so that a pixel
// on the window tells where it was copied from.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace testing_support {

// A directory under the system's temporary folder, removed with everything in it when
// the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// A 24-bit bottom-up BI_RGB BMP file of the bitmap.
std::vector<std::uint8_t> EncodeBmp24(const plat::Bitmap& bitmap);
// A 16-bit mono PCM WAV of silence lasting `ms` milliseconds at 8000 Hz.
std::vector<std::uint8_t> EncodeSilentWav(int ms);

// The colour the test sheet gives each region (distinct, none black or white):
struct TestSheetColours {
  static plat::Pixel Symbol(int s);                   // the strip rows of symbol s (1..7)
  static constexpr plat::Pixel kStripTop = 0x700007;  // rows 0..63, the copy of symbol 7
  static plat::Pixel Digit(int d);                    // 0..9
  static constexpr plat::Pixel kLampUnlit = 0x202020;
  static constexpr plat::Pixel kLampLit = 0xF0F000;
  static plat::Pixel Marker(int line, int lit);  // line 1..kLineCount, lit 0/1
  static constexpr plat::Pixel kBoard = 0x336633;
  static constexpr plat::Pixel kPlate = 0x663366;
  static constexpr plat::Pixel kPlateTop = 0x664466;  // the plate's first ten rows
  // Notices: the picture colour; the mask is black over the notice's inner part and
  // white over a 4-pixel border, and the picture is black where the mask is white.
  static constexpr plat::Pixel kGameOver = 0x11AA11;
  static constexpr plat::Pixel kBonus = 0x1111AA;
  static constexpr plat::Pixel kBigWin = 0xAA1111;
  static constexpr plat::Pixel kSave = 0x11AAAA;
  static constexpr plat::Pixel kLoad = 0xAAAA11;
  static constexpr plat::Pixel kTitle = 0xAA11AA;
};

// The test sheet itself, 582 x 796; in symbol s's strip rows the top row of the
// symbol (y = 64s) carries a marker pixel (0xFFFFFF at x 0) so offsets can be read.
plat::Bitmap MakeTestSheet();
// The game's data files for a headless run: the test sheet as slot20.bmp, the seven
// sounds (silent, with the given lengths in ms) and a score file with two bytes.
struct DataLengths {
  int stop = 50, bet = 120, start = 300, pay = 100, payend = 400, fan1 = 2000, fan2 = 1500;
};
void WriteGameData(const TempDir& dir, const DataLengths& lengths = {},
                   std::vector<std::uint8_t> score = {0, 0});

}  // namespace testing_support
