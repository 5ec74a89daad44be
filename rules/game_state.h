#pragma once
// Everything the game remembers from one event of the window to the next: one set of
// 32-bit signed integers and fixed arrays. There is exactly one per program run, owned
// by the program object; every variable starts at 0 and FormCreate gives the few with
// another start value theirs. No variable names the game's phase: it follows from these
// values, the running timers and the enabled controls.

#include <array>
#include <cstdint>

#include "rules/pay_lines.h"

// The board: three rows of three cells, numbered row by row.
inline constexpr int kCellCount = 9;

struct GameState {
  using Int = std::int32_t;
  using Cells = std::array<Int, kCellCount>;  // indexed by cell 0..8, row by row

  Int Credits = 0;           // the player's credits, shown as SCORE
  Int HiScore = 0;           // the highest credit count reached, shown as HI-SCORE
  Int PayoutPending = 0;     // credits won but not yet counted into Credits
  Int BetLines = 0;          // pay lines bet for the next spin (lines 1..BetLines)
  Int SpinFrame = 0;         // animation frames since the spin began
  Int LampStep = 0;          // step of the lamp chaser, 0..11
  Int BonusMode = 0;         // 1 while symbol 3 is forced into part of the cells
  Int ChanceMode = 0;        // 1 while symbol 1, 2 or 4 is forced into part of the cells
  Int BonusNoticeDelay = 0;  // spins still to pass before the bonus notice may show
  Int CenterBias = 0;        // chance in tenths that a draw copies cells onto the centre
  Int NoticePhase = 0;       // blink phase of the notice plate
  Int NoticeShown = 0;       // 1 while a notice plate is drawn over the board
  Int FirstPaintDone = 0;    // 1 once the intro has played
  Int FanfareKind = 0;       // 0 none, 1 symbol 3, 2 symbol 5, 3 symbol 7
  Int BlinkPhase = 0;        // won-line markers during a count-out: 1 lit, 0 unlit

  Cells CellSymbol{};     // outcome symbol of the last spin, 1..7 (0 before the first)
  Cells CellStripY{};     // offset of the cell's 64 x 64 view into the symbol strip
  Cells CellSpeed{};      // strip step per animation frame
  Cells CellSpinning{};   // 1 while the cell still rolls
  Cells CellBounce{};     // bounce counter after the cell has stopped, 15 down to 0
  Cells CellStopFrame{};  // the spin frame after which the cell may stop
  Cells CellX{};          // screen position of the cell's top-left corner
  Cells CellY{};

  // Credits for three equal symbols, symbol 1..7 at [1..7].
  std::array<Int, kSymbolCount + 1> PayTable{};
  // [1..kLineCount]: 1 when that pay line won on the last spin.
  std::array<Int, kLineCount + 1> LineWon{};
};
