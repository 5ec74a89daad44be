#pragma once
// What the game's drawing means, for a player who does not see it. The game draws its
// counters, board, line markers and notices as pictures on the surface; beside the
// drawing it tells the backend what those pictures say, at the moments a player looking
// at the window would take them in. The real backend turns this into the desktop's
// accessibility objects and their change events (a screen reader reads them); the
// headless backend records every call, so a test can say what a screen reader is told.
//
// The game tells facts, never wording: the backend words them in the player's language.
// Every call is cheap and may come at any moment of a handler; none calls back into the
// game. A backend that tells no one keeps the default (NoGameMeaning), which forgets.

#include <array>
#include <cstdint>

#include "platform/geometry.h"

namespace plat {

class TControl;

// The parts of the game window a control can be.
enum class GamePart {
  kMaxBetButton,  // bets line after line automatically
  kBetButton,     // bets one line
  kStartButton,   // spins
  kScoreLabel,    // the caption beside SCORE: the player's credits
  kHiScoreLabel,  // the caption beside HI-SCORE: the highest credit count reached
};

// The notices the board shows.
enum class NoticeMeaning {
  kBonusGame,  // BONUS GAME blinks: the bonus game runs
  kBigWin,     // BIG WIN blinks while a win of sevens or BARs is counted in
  kGameOver,   // GAME OVER blinks: no credits and nothing left to count in
  kSave,       // the Save plate: the score file is being written
  kLoad,       // the Load plate: the score file is being read
};

// Cells 0..8 row by row (0 1 2 top, 3 4 5 middle, 6 7 8 bottom).
inline constexpr int kBoardCells = 9;
// The symbol each cell shows: 1 cherry, 2 lemon, 3 watermelon, 4 plum, 5 BAR, 6 bell,
// 7 seven (the pictures of the symbol strip, in its order).
using BoardSymbols = std::array<std::int32_t, kBoardCells>;

// Where the board's pictures lie on the main window's client area.
struct BoardPlaces {
  std::array<Rect, kBoardCells> cells{};  // each cell's symbol
  Rect board;                             // the board with its line markers
  Rect notices;                           // where the notices and the plates show
};

class GameMeaning {
 public:
  virtual ~GameMeaning() = default;

  // Which part of the game a control of the main window is. Told once for each, while
  // the window is made, before it is first shown.
  virtual void ControlIs(const TControl& control, GamePart part) = 0;
  // How many pay lines there are to bet. Told once, with the controls.
  virtual void PayLines(std::int32_t count) = 0;
  // Where the board lies, for those who follow the pictures with a magnifier or the
  // pointer. Told as a new game lays the board out, before Board.
  virtual void BoardPlaced(const BoardPlaces& places) = 0;
  // What SCORE and HI-SCORE read. Told when they come to rest: after a bet, at the end
  // of a count-out (not at its ticks), after a load and as a new game begins. Between
  // two tellings the counters may show other values for a moment; the last told stands.
  virtual void Counters(std::int32_t credits, std::int32_t hi_score) = 0;
  // The nine symbols on the board. Told when the reels have come to rest (never while
  // they roll) and when a new game lays the board out.
  virtual void Board(const BoardSymbols& symbols) = 0;
  // How many pay lines are bet (lines 1..lines are lit); told whenever that changes.
  virtual void LinesBet(std::int32_t lines) = 0;
  // A spin's result, told once per spin after Board, as its lines are evaluated and
  // before its fanfare: the lines won (bit n for line n, 1..8) and the credits they pay
  // (0 with no line won).
  virtual void SpinEnded(std::uint32_t won_lines, std::int32_t credits) = 0;
  // A notice has come up on the board. Told when it appears, once: the blinking that
  // takes it off and brings it back is not told again until the notices start anew
  // (a spin, Save, Load, a new game).
  virtual void NoticeShown(NoticeMeaning notice) = 0;
  // The Save or Load plate has gone and its command is done: the score file is written,
  // or read (the counters then say what it held). Not told when the command failed.
  virtual void PlateDone(NoticeMeaning plate) = 0;
};

// Tells no one.
class NoGameMeaning final : public GameMeaning {
 public:
  void ControlIs(const TControl&, GamePart) override {}
  void PayLines(std::int32_t) override {}
  void BoardPlaced(const BoardPlaces&) override {}
  void Counters(std::int32_t, std::int32_t) override {}
  void Board(const BoardSymbols&) override {}
  void LinesBet(std::int32_t) override {}
  void SpinEnded(std::uint32_t, std::int32_t) override {}
  void NoticeShown(NoticeMeaning) override {}
  void PlateDone(NoticeMeaning) override {}
};

}  // namespace plat
