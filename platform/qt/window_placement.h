#pragma once
// Where a window of the game opens beside the game window: inside the part of the
// screen that windows may use (the screen less its panels), and beside the game where
// the screen has room for it there, so that the board stays in view. Every rectangle is
// a frame (the window with its caption and borders) in the screen's coordinates.

#include <QRect>
#include <QSize>

namespace qtui {

// The gap between the game's frame and a window beside it.
inline constexpr int kPlacementGap = 8;
// Beside the game, a window may be made narrower than it would be, down to this width;
// on less room it goes over the game instead.
inline constexpr int kNarrowestBeside = 320;
// Over the game, a window is made lower to keep the game's menu bar free, but not lower
// than this; on less room it covers the menu bar too.
inline constexpr int kLowestBelowMenu = 240;

// The frame for a window that would be `wanted` (its frame at its own size), opened by
// the game whose frame is `game` and whose menu bar ends at `menu_bottom` (screen y),
// within `area`: beside the game on the right, else on the left, where the window fits
// there whole, else on the side with more room if it is at least kNarrowestBeside wide,
// top edge level with the game's; else over the game, centred on it, below its menu bar.
// Never larger than `area`, and always inside it.
QRect PlaceByTheGame(const QRect& area, const QRect& game, int menu_bottom, const QSize& wanted);

}  // namespace qtui
