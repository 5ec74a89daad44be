#pragma once
// Where every picture of the game lives in the sprite sheet "slot20.bmp", and where the
// game puts it on its window, in the shapes the art tools draw with. Every number comes
// from the game's own layout (presentation/sheet_layout.h, rules/payout.h), so the art
// is drawn for, and judged at, the places the game really uses.

#include "platform/bitmap.h"
#include "presentation/sheet_layout.h"
#include "rules/pay_lines.h"

namespace art {

struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};
constexpr Box FromRect(const plat::Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

// The sheet.
inline constexpr int kSheetWidth = 582;
inline constexpr int kSheetHeight = 796;

inline constexpr int kSymbolCount = 7;
inline constexpr int kCellSize = sheet::kSymbolSize;
// The strip holds symbol s at rows 64s..64s+63; rows 0..63 repeat symbol 7.
inline constexpr Box kStrip{sheet::kStripX, 0, kCellSize, kCellSize*(kSymbolCount + 1)};
constexpr Box SymbolBox(int symbol) {
  return {sheet::kStripX, kCellSize * symbol, kCellSize, kCellSize};
}

constexpr Box DigitBox(int digit) {
  const plat::Rect& zero = sheet::kDigitZero;
  return {zero.x, zero.y + sheet::kDigitStep * digit, zero.w, zero.h};
}
constexpr Box LampBox(bool lit) {
  return FromRect(lit ? sheet::kLampLit : sheet::kLampUnlit);
}
constexpr Box MarkerBox(bool lit, int line) {
  const plat::Rect& first = lit ? sheet::kMarkerLitFirst : sheet::kMarkerUnlitFirst;
  return {first.x, first.y + sheet::kMarkerStep * (line - 1), first.w, first.h};
}
inline constexpr Box kBoard = FromRect(sheet::kBoard);
inline constexpr Box kCounterPlate = FromRect(sheet::kCounterPlate);
// The rows of the plate that a bouncing symbol 7 shows below itself.
inline constexpr int kBounceRows = 10;

// Masked pictures: the mask lies `mask_dy` rows below the picture.
struct MaskedBox {
  Box picture;
  int mask_dy = sheet::kNoticeMaskOffset;
  Box Mask() const { return {picture.x, picture.y + mask_dy, picture.w, picture.h}; }
};
inline constexpr MaskedBox kGameOverNotice{FromRect(sheet::kGameOverNotice)};
inline constexpr MaskedBox kBonusNotice{FromRect(sheet::kBonusNotice)};
inline constexpr MaskedBox kBigWinNotice{FromRect(sheet::kBigWinNotice)};
inline constexpr MaskedBox kSaveNotice{FromRect(sheet::kSaveNotice)};
inline constexpr MaskedBox kLoadNotice{FromRect(sheet::kLoadNotice)};
inline constexpr MaskedBox kTitle{FromRect(sheet::kTitle), sheet::kTitleMaskOffset};

// The window.
inline constexpr int kClientWidth = window::kSnapshot.w;
inline constexpr int kClientHeight = window::kSnapshot.h;
inline constexpr unsigned kNavy = plat::kNavy;

inline constexpr int kBoardX = window::kBoard.x;
inline constexpr int kBoardY = window::kBoard.y;
// Cells sit 24 px inside the board, 92 px apart.
inline constexpr int kCellInset = window::kCellColumnX[0] - kBoardX;
inline constexpr int kCellPitch = window::kCellColumnX[1] - window::kCellColumnX[0];
constexpr int CellX(int cell) {
  return window::kCellColumnX[cell % 3];
}
constexpr int CellY(int cell) {
  return window::kCellRowY[cell / 3];
}

inline constexpr int kPlateX = window::kScorePlate.x;
inline constexpr int kScorePlateY = window::kScorePlate.y;
inline constexpr int kHiScorePlateY = window::kHiScorePlate.y;
// Digit i (0 the units) of a counter whose plate stands at plate_y.
constexpr int CounterDigitX(int i) {
  return window::kUnitsDigitX - window::kDigitPitch * i;
}
constexpr int CounterDigitY(int plate_y) {
  return plate_y + 8;
}

constexpr int LampX(int i) {
  return window::kFirstLamp.x + window::kLampPitch * i;
}
inline constexpr int kLampY = window::kFirstLamp.y;
inline constexpr int kLampCount = window::kLampCount;

// Marker position of line 1 to kLineCount (the pay-line table's length).
constexpr Box MarkerAt(int line) {
  const window::Point at = window::kLineMarker[line];
  return {at.x, at.y, sheet::kMarkerUnlitFirst.w, sheet::kMarkerUnlitFirst.h};
}
// The cell `k` (0..2) of line 1 to 8.
constexpr int LineCell(int line, int k) {
  return kPayLines[line - 1].cells[k];
}

inline constexpr Box kNoticeArea = FromRect(window::kNoticeArea);
inline constexpr int kTitleX = window::kTitle.x;
inline constexpr int kTitleY = window::kTitle.y;

// The label controls the window draws beside the counters (white text on navy).
inline constexpr Box kScoreLabel = FromRect(window::kScoreLabel);
inline constexpr Box kHiScoreLabel = FromRect(window::kHiScoreLabel);
// MAXBET, BET, START.
inline constexpr Box kButtons[3] = {FromRect(window::kMaxBetButton), FromRect(window::kBetButton),
                                    FromRect(window::kStartButton)};

}  // namespace art
