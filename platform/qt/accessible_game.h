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
//  - the game's messages (what is told and when: game_telling.h) each come as a
//    notification object shown anew, which a screen reader speaks unasked (Qt 6.4 has
//    no announcement event, and Orca drops name changes of objects without the focus);
//    a status bar object beside it is named by the last message, for a reader who asks.
//
// The words come from game_telling.h, in the player's language.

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
  void PayLines(std::int32_t count) override;
  void BoardPlaced(const plat::BoardPlaces& places) override;
  void Counters(std::int32_t credits, std::int32_t hi_score) override;
  void Board(const plat::BoardSymbols& symbols) override;
  void LinesBet(std::int32_t lines) override;
  void SpinEnded(std::uint32_t won_lines, std::int32_t credits) override;
  void NoticeShown(plat::NoticeMeaning notice) override;
  void PlateDone(plat::NoticeMeaning plate) override;

  class Model;

 private:
  std::unique_ptr<Model> model_;
};

}  // namespace qtui
