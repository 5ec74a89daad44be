#pragma once
// Where every picture lies in the sprite sheet (slot20.bmp) and where the game puts it on
// the window. The sheet is only ever read; the window places are client-area pixels.

#include <array>
#include <iterator>

#include "platform/geometry.h"
#include "rules/pay_lines.h"

// Regions of the sprite sheet.
namespace sheet {

// The symbol strip: symbol s (1..7) fills rows 64s..64s+63; rows 0..63 repeat symbol 7
// so that the roll from the top of symbol 1 back to 448 looks like every other step.
// Cells and the intro read it through a 64 x 64 view at (0, y).
inline constexpr int kStripX = 0;
inline constexpr int kSymbolSize = 64;
inline constexpr int kStripCycle = 448;  // a view's y that falls to 0 or below restarts here

// Digit d (0..9) at (64, 36d).
inline constexpr plat::Rect kDigitZero{64, 0, 24, 36};
inline constexpr int kDigitStep = 36;

inline constexpr plat::Rect kLampUnlit{64, 360, 72, 32};
inline constexpr plat::Rect kLampLit{64, 392, 72, 32};

// The marker of pay line L (1..8) in row 24(L-1); the lit one a column to the right.
inline constexpr plat::Rect kMarkerUnlitFirst{88, 0, 24, 24};
inline constexpr plat::Rect kMarkerLitFirst{112, 0, 24, 24};
inline constexpr int kMarkerStep = 24;

inline constexpr plat::Rect kBoard{136, 0, 296, 296};
inline constexpr plat::Rect kCounterPlate{0, 512, 136, 52};

// Notice plates: pictures with their masks 50 rows below (black where the plate is
// opaque, white where the board shows through).
inline constexpr plat::Rect kGameOverNotice{138, 300, 290, 48};
inline constexpr plat::Rect kBonusNotice{138, 400, 290, 48};
inline constexpr plat::Rect kBigWinNotice{138, 500, 290, 48};
inline constexpr plat::Rect kSaveNotice{430, 300, 148, 48};
inline constexpr plat::Rect kLoadNotice{430, 400, 148, 48};
inline constexpr int kNoticeMaskOffset = 50;
// The line of words beneath SAVE and LOAD on their plates.
inline constexpr plat::Rect kSaveNoticeWords{436, 331, 136, 12};
inline constexpr plat::Rect kLoadNoticeWords{436, 431, 136, 12};

// The title, its mask 100 rows below.
inline constexpr plat::Rect kTitle{2, 600, 580, 96};
inline constexpr int kTitleMaskOffset = 100;

}  // namespace sheet

// Places on the window's client area.
namespace window {

struct Point {
  int x = 0;
  int y = 0;
};

// The window's client size in its design, its outer size as it starts, and its outer
// size once a game has begun.
inline constexpr Point kDesignClientSize{593, 371};
inline constexpr Point kOuterSizeAtStart{620, 430};
inline constexpr Point kOuterSizeInGame{620, 440};

// MAXBET, BET and START, one above the other beside the board.
inline constexpr plat::Rect kMaxBetButton{472, 216, 97, 41};
inline constexpr plat::Rect kBetButton{472, 264, 97, 41};
inline constexpr plat::Rect kStartButton{472, 312, 97, 41};

// The background fill is larger than the client area; the excess is clipped.
inline constexpr plat::Rect kBackground{0, 0, 630, 440};
inline constexpr Point kBoard{100, 74};

// The cells sit 24 pixels inside the board's edges, 92 apart (64 of cell, 28 of gap).
inline constexpr std::array<int, 3> kCellColumnX{124, 216, 308};
inline constexpr std::array<int, 3> kCellRowY{98, 190, 282};

// The two counter plates overlap in rows 120 and 121; HI-SCORE is drawn second, on top.
inline constexpr Point kHiScorePlate{464, 70};
inline constexpr Point kScorePlate{464, 120};
// Digit i of a counter (0 the units) stands at x = kUnitsDigitX - kDigitPitch * i.
inline constexpr int kUnitsDigitX = 568;
inline constexpr int kDigitPitch = 24;
inline constexpr int kCounterDigits = 5;
inline constexpr int kHiScoreDigitsY = 78;
inline constexpr int kScoreDigitsY = 128;
// The captions HI-SCORE and SCORE, the window's label controls (16 px letters, 8 px
// apart, inked from the second column to the last but one). Both end kLabelGap short of
// their plates, so the two line up, and HI-SCORE, 64 px in the 68 between the board and
// its plate, keeps 3 px of navy on either side. Each is centred on its digits' height.
inline constexpr int kLabelGap = 2;
inline constexpr int kLabelHeight = 16;
inline constexpr int kLabelAboveDigits = (sheet::kDigitZero.h - kLabelHeight) / 2;
inline constexpr plat::Rect kHiScoreLabel{kHiScorePlate.x - kLabelGap - 64,
                                          kHiScoreDigitsY + kLabelAboveDigits, 64, kLabelHeight};
inline constexpr plat::Rect kScoreLabel{kScorePlate.x - kLabelGap - 40,
                                        kScoreDigitsY + kLabelAboveDigits, 40, kLabelHeight};

// Lamp i (0..6) at (20 + 84i, 8).
inline constexpr int kLampCount = 7;
inline constexpr Point kFirstLamp{20, 8};
inline constexpr int kLampPitch = 84;

// The marker of each pay line, indexed by line (entry 0 unused). Lines 1 to 6 are
// centred on their row or column; 7 and 8 stand at the ends of their diagonals.
inline constexpr Point kLineMarker[] = {{0, 0},    {80, 210}, {80, 118}, {80, 302}, {144, 54},
                                        {236, 54}, {328, 54}, {80, 54},  {80, 366}};
static_assert(std::size(kLineMarker) == kLineCount + 1, "a marker for every pay line");

// Every notice is drawn here, over the middle row of cells.
inline constexpr plat::Rect kNoticeArea{104, 170, 296, 88};
inline constexpr plat::Rect kTitle{15, 120, 580, 96};
// The part of the client area that the screen snapshot holds.
inline constexpr plat::Rect kSnapshot{0, 0, 620, 430};

}  // namespace window
