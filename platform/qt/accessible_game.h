#pragma once
// The game's meaning as the desktop's accessibility objects (AT-SPI on Linux, through
// Qt's accessibility), so that a screen reader follows the game:
//
//  - the game window is a frame named ZANDORIK (its title stays the design's);
//  - MAXBET, BET and START are named by their captions without the padding, each with a
//    description of what it does;
//  - the SCORE and HI-SCORE captions carry the counters' values (a value that changes
//    sends a value change when the game tells it at rest);
//  - beside them, in the client area: the board, a 3 by 3 table whose cells are named by
//    their symbols, the lines bet, the lines won, and the game's messages;
//  - the messages are a status bar object whose name is the latest message and changes
//    with each: the end of a spin (the board read row by row and the win), the counters
//    as they come to rest (with the lines bet, after a bet), BONUS GAME, BIG WIN,
//    GAME OVER, Save and Load. Qt 6.4 has no announcement event, so a screen
//    reader hears them as that object's name change.
//
// Every text is worded here, in the player's language (QCoreApplication::translate).

#include <memory>

#include "platform/game_meaning.h"

namespace qtui {

class FormWindow;

class AccessibleGame final : public plat::GameMeaning {
 public:
  AccessibleGame();
  ~AccessibleGame() override;
  AccessibleGame(const AccessibleGame&) = delete;
  AccessibleGame& operator=(const AccessibleGame&) = delete;

  // The game window, as soon as its widgets exist; and when it goes.
  void Attach(FormWindow& main);
  void Detach();

  // plat::GameMeaning
  void ControlIs(const plat::TControl& control, plat::GamePart part) override;
  void BoardPlaced(const plat::BoardPlaces& places) override;
  void Counters(std::int32_t credits, std::int32_t hi_score) override;
  void Board(const plat::BoardSymbols& symbols) override;
  void LinesBet(std::int32_t lines) override;
  void SpinEnded(std::uint32_t won_lines, std::int32_t credits) override;
  void NoticeShown(plat::NoticeMeaning notice) override;

  class Model;

 private:
  std::unique_ptr<Model> model_;
};

}  // namespace qtui
