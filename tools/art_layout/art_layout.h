#pragma once
// Where every picture of the game lives in the sprite sheet "slot20.bmp", and where the
// game puts it on its window. Shared by the sheet generator and the contact sheet, so
// that the art is drawn for, and judged at, the places the game really uses.

namespace art {

struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// The sheet.
inline constexpr int kSheetWidth = 582;
inline constexpr int kSheetHeight = 796;

inline constexpr int kSymbolCount = 7;
inline constexpr int kCellSize = 64;
// The strip holds symbol s at rows 64s..64s+63; rows 0..63 repeat symbol 7.
inline constexpr Box kStrip{0, 0, 64, 512};
constexpr Box SymbolBox(int symbol) {
  return {0, kCellSize * symbol, kCellSize, kCellSize};
}

constexpr Box DigitBox(int digit) {
  return {64, 36 * digit, 24, 36};
}
constexpr Box LampBox(bool lit) {
  return {64, lit ? 392 : 360, 72, 32};
}
constexpr Box MarkerBox(bool lit, int line) {
  return {lit ? 112 : 88, 24 * (line - 1), 24, 24};
}
inline constexpr Box kBoard{136, 0, 296, 296};
inline constexpr Box kCounterPlate{0, 512, 136, 52};
// The rows of the plate that a bouncing symbol 7 shows below itself.
inline constexpr int kBounceRows = 10;

// Masked pictures: the mask lies `mask_dy` rows below the picture.
struct MaskedBox {
  Box picture;
  int mask_dy = 50;
  Box Mask() const { return {picture.x, picture.y + mask_dy, picture.w, picture.h}; }
};
inline constexpr MaskedBox kGameOverNotice{{138, 300, 290, 48}};
inline constexpr MaskedBox kBonusNotice{{138, 400, 290, 48}};
inline constexpr MaskedBox kBigWinNotice{{138, 500, 290, 48}};
inline constexpr MaskedBox kSaveNotice{{430, 300, 148, 48}};
inline constexpr MaskedBox kLoadNotice{{430, 400, 148, 48}};
inline constexpr MaskedBox kTitle{{2, 600, 580, 96}, 100};

// The window.
inline constexpr int kClientWidth = 620;
inline constexpr int kClientHeight = 430;
inline constexpr unsigned kNavy = 0x000080;

inline constexpr int kBoardX = 100;
inline constexpr int kBoardY = 74;
// Cells sit 24 px inside the board, 92 px apart.
inline constexpr int kCellInset = 24;
inline constexpr int kCellPitch = 92;
constexpr int CellX(int cell) {
  return kBoardX + kCellInset + kCellPitch * (cell % 3);
}
constexpr int CellY(int cell) {
  return kBoardY + kCellInset + kCellPitch * (cell / 3);
}

inline constexpr int kPlateX = 464;
inline constexpr int kScorePlateY = 120;
inline constexpr int kHiScorePlateY = 70;
// Digit i (0 the units) of a counter whose plate stands at plate_y.
constexpr int CounterDigitX(int i) {
  return 568 - 24 * i;
}
constexpr int CounterDigitY(int plate_y) {
  return plate_y + 8;
}

constexpr int LampX(int i) {
  return 20 + 84 * i;
}
inline constexpr int kLampY = 8;
inline constexpr int kLampCount = 7;

inline constexpr int kLineCount = 8;
// Marker positions of lines 1 to 8 (index line - 1).
inline constexpr Box kMarkerAt[kLineCount] = {
    {80, 210, 24, 24}, {80, 118, 24, 24}, {80, 302, 24, 24}, {144, 54, 24, 24},
    {236, 54, 24, 24}, {328, 54, 24, 24}, {80, 54, 24, 24},  {80, 366, 24, 24}};
// The three cells of lines 1 to 8.
inline constexpr int kLineCells[kLineCount][3] = {{3, 4, 5}, {0, 1, 2}, {6, 7, 8}, {0, 3, 6},
                                                  {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

inline constexpr Box kNoticeArea{104, 170, 296, 88};
inline constexpr int kTitleX = 15;
inline constexpr int kTitleY = 120;

// The label controls the window draws beside the counters (white text on navy).
inline constexpr Box kScoreLabel{416, 136, 40, 16};
inline constexpr Box kHiScoreLabel{400, 88, 64, 16};
// MAXBET, BET, START.
inline constexpr Box kButtons[3] = {{472, 216, 97, 41}, {472, 264, 97, 41}, {472, 312, 97, 41}};

}  // namespace art
