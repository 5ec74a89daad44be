#pragma once
// The notices over the board: the blinking game over, bonus and big win plates, and
// the Save and Load plates.

#include <cstdint>

#include "platform/geometry.h"
#include "presentation/screen_bundle.h"
#include "rules/game_state.h"

enum NoticeKind : std::int32_t {
  kNoNotice = 0,
  kBonusNotice = 1,
  kGameOverNotice = 2,
  kBigWinNotice = 3
};

// Draws the notice whose picture lies at (sourceX, sourceY) of the sheet, with its mask
// 50 rows below, scaled onto the window rectangle (x, y, width, height). The plate is
// put together off-screen and reaches the window in one copy.
void ComposeNotice(const Screen& screen, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
                   std::int32_t y, std::int32_t width, std::int32_t height);
// One blink step of notice kind 1 (bonus), 2 (game over) or 3 (big win); others nothing.
void ShowNotice(const Screen& screen, GameState& s, std::int32_t kind);
// The notice a tick of the notice timer calls for now (kNoNotice for none). The kind is
// chosen anew at every tick; a tick that finds a notice on only takes it off, whichever
// notice the state now calls for.
std::int32_t NoticeFor(const GameState& s);
// Takes a shown notice off the board and starts the blink anew; the lamps stay as they
// are.
void TakeNoticeOff(const Screen& screen, GameState& s);
// The Save or Load plate (a sheet picture with its mask 50 rows below), straight onto
// the window and stretched over the notice area.
void DrawPlate(const Screen& screen, const plat::Rect& picture);
