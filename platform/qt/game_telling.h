#pragma once
// What a screen reader is told of the game, in words, and when: the one place that
// words the game's meaning (platform/game_meaning.h) in the player's language and
// decides which of it is news. The accessible objects (accessible_game.cpp) show what
// this says; nothing here knows of them.
//
// The game tells its facts a few at a time, in the order its handlers run. What comes
// in one moment (one handler, or a run of them with no pause a player would notice, as
// MAXBET's bets) is gathered into one message: a bet and the credit it took, a spin's
// result and the GAME OVER that follows it at once. A newer fact of the same kind in the
// same moment replaces the older (MAXBET's eight bets are told as the last one). The
// caller ends the moment when the game has been quiet for kGatherMs and tells the
// message, once.
//
// Told, in this order within a message: a new game's credits; a spin's result (no win,
// or the lines won and their credits) with the board read row by row after it, so that
// the result is heard first; BONUS GAME, BIG WIN and GAME OVER (with what to do then); a
// bet as the lines bet and the credits left; the credits at the end of a count-out; the
// Save and Load plates and their end. Counters that did not change are not told; the
// bet cleared after a spin is not told.

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/game_meaning.h"

namespace qtui {

// The game's words, for the accessible objects as for the messages.
QString SymbolWord(std::int32_t symbol);
QString RowWord(int row);
QString ColumnWord(int column);
QString BoardWords(const plat::BoardSymbols& symbols);  // row by row
QString LinesBetWords(std::int32_t lines);
QString LinesWonWords(std::uint32_t won_lines);  // bit n for line n
QString NoticeWords(plat::NoticeMeaning notice);
// GAME OVER with what the player can do then.
QString GameOverWords();
// What a control of the game is for; pay_lines is how many lines there are to bet.
QString PartWords(plat::GamePart part, std::int32_t pay_lines);

class GameTelling {
 public:
  // How long the game must be quiet for its moment to be over, in milliseconds: longer
  // than MAXBET's step with its bet sound, short enough not to lag behind the play.
  static constexpr int kGatherMs = 400;

  // The facts, as the game tells them (platform/game_meaning.h).
  void NewGameLaidOut();  // the board placed for a new game; its credits are coming in
  void Counters(std::int32_t credits, std::int32_t hi_score);
  void Board(const plat::BoardSymbols& symbols);
  void LinesBet(std::int32_t lines);
  void SpinEnded(std::uint32_t won_lines, std::int32_t credits);
  void NoticeShown(plat::NoticeMeaning notice);
  void PlateDone(plat::NoticeMeaning plate);

  // Whether this moment has something to tell.
  bool HasNews() const { return !parts_.empty(); }
  // Ends the moment: its message (empty with no news), which is also Last() from then.
  QString EndMoment();
  // The last message told, for a reader who asks.
  const QString& Last() const { return last_; }

 private:
  // The kinds of news, in the order a message tells them.
  enum class Part { kNewGame, kSpin, kNotice, kBet, kCounters, kPlate };
  void Put(Part part, QString words);
  QString CountersWords(std::int32_t credits, std::int32_t hi_score, bool both) const;

  std::vector<std::pair<Part, QString>> parts_;
  QString last_;
  std::int32_t credits_ = 0;
  std::int32_t hi_score_ = 0;
  std::int32_t lines_ = 0;
  plat::BoardSymbols board_{};
  bool bet_news_ = false;  // a line was bet since the counters were last told
  int filling_ = 0;        // counters still to come until a new game's credits are in
  bool loading_ = false;   // the Load plate is up: the next counters are what it read
};

}  // namespace qtui
