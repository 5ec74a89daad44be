/*
 * Turns the facts the game reports into translated sentences and gathers them until the caller
 * ends the moment. The fact methods either put words under a kind of news or only change state
 * that a later call reads: the board is kept for the spin's end, and a rise in the lines bet or
 * the end of a load waits for the next counters. So the order of calls matters: the board before
 * the spin's end, the bet before its counters. Ending the moment sorts the gathered kinds, joins
 * them into one message and empties the store.
 */
#include "platform/qt/game_telling.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <bit>

namespace qtui {

namespace {

constexpr int kBoardColumns = 3;
// Whole rows only: BoardWords reads three cells from the start of each row counted here, and its
// text has three places for them, so a change of the column count has to reach that function too.
constexpr int kBoardRows = plat::kBoardCells / kBoardColumns;

// The screen reader's texts, in English, with their own context for the translators.
struct GameAccessibility {
  // The macro gives the struct a static tr() with the struct's name as context, which lets the
  // free functions here translate. Under another name the existing translations would no longer be
  // found.
  Q_DECLARE_TR_FUNCTIONS(GameAccessibility)
};

// Bit n stands for line n; bit 0 is no line.
int LineCount(std::uint32_t won_lines) {
  return std::popcount(won_lines >> 1);
}

QString WinWords(std::uint32_t won_lines, std::int32_t credits) {
  // The count decides the wording: with no line won the credits are left out, whatever they are.
  // Otherwise it also picks the plural form, as the credits do for their own phrase.
  const int count = LineCount(won_lines);
  if (count == 0) return GameAccessibility::tr("No win.");
  //: A spin's win: %n the lines won, %1 the credits they pay ("5 credits").
  return GameAccessibility::tr("%n line(s) won, %1.", nullptr, count)
      .arg(GameAccessibility::tr("%n credit(s)", nullptr, credits));
}

}  // namespace

QString SymbolWord(std::int32_t symbol) {
  switch (symbol) {
    case 1:
      return GameAccessibility::tr("cherry");
    case 2:
      return GameAccessibility::tr("lemon");
    case 3:
      return GameAccessibility::tr("watermelon");
    case 4:
      return GameAccessibility::tr("plum");
    case 5:
      return GameAccessibility::tr("BAR");
    case 6:
      return GameAccessibility::tr("bell");
    case 7:
      return GameAccessibility::tr("seven");
    default:
      return GameAccessibility::tr("blank");
  }
}

QString RowWord(int row) {
  switch (row) {
    case 0:
      return GameAccessibility::tr("top row");
    case 1:
      return GameAccessibility::tr("middle row");
    default:
      return GameAccessibility::tr("bottom row");
  }
}

QString ColumnWord(int column) {
  switch (column) {
    case 0:
      return GameAccessibility::tr("left");
    case 1:
      return GameAccessibility::tr("centre");
    default:
      return GameAccessibility::tr("right");
  }
}

QString BoardWords(const plat::BoardSymbols& symbols) {
  QStringList rows;
  for (int r = 0; r < kBoardRows; ++r) {
    // Cells are stored row by row, so row 1 starts at cell 3 and reads cells 3, 4 and 5.
    const int first = r * kBoardColumns;
    rows << GameAccessibility::tr("%1: %2, %3, %4.")
                .arg(RowWord(r), SymbolWord(symbols[first]), SymbolWord(symbols[first + 1]),
                     SymbolWord(symbols[first + 2]));
  }
  return rows.join(QLatin1Char(' '));
}

QString LinesBetWords(std::int32_t lines) {
  return GameAccessibility::tr("Lines bet: %1").arg(lines);
}

QString LinesWonWords(std::uint32_t won_lines) {
  QStringList lines;
  // Starts at 1 because bit 0 is no line, and stops at 31, the top bit of the mask; a shift by 32
  // would be undefined. 0b1010 gives "1, 3".
  for (int n = 1; n < 32; ++n) {
    if ((won_lines >> n) & 1u) lines << QString::number(n);
  }
  if (lines.isEmpty()) return GameAccessibility::tr("Lines won: none");
  return GameAccessibility::tr("Lines won: %1").arg(lines.join(QStringLiteral(", ")));
}

QString NoticeWords(plat::NoticeMeaning notice) {
  switch (notice) {
    case plat::NoticeMeaning::kBonusGame:
      return GameAccessibility::tr("BONUS GAME");
    case plat::NoticeMeaning::kBigWin:
      return GameAccessibility::tr("BIG WIN");
    case plat::NoticeMeaning::kGameOver:
      return GameAccessibility::tr("GAME OVER");
    case plat::NoticeMeaning::kSave:
      return GameAccessibility::tr("Saving the score.");
    case plat::NoticeMeaning::kLoad:
      return GameAccessibility::tr("Loading the score.");
  }
  // Reached only by a value that matches no case above; the switch has no default, so a compiler
  // can warn when a new meaning lacks its words.
  return {};
}

QString GameOverWords() {
  return GameAccessibility::tr("GAME OVER. New game is in the Game menu.");
}

QString PartWords(plat::GamePart part, std::int32_t pay_lines) {
  switch (part) {
    case plat::GamePart::kMaxBetButton:
      return GameAccessibility::tr(
          "Bets line after line until %n lines are bet or the credits run out", nullptr, pay_lines);
    case plat::GamePart::kBetButton:
      return GameAccessibility::tr("Bets one more pay line for one credit");
    case plat::GamePart::kStartButton:
      return GameAccessibility::tr("Spins the reels on the lines bet");
    case plat::GamePart::kScoreLabel:
      return GameAccessibility::tr("Your credits");
    case plat::GamePart::kHiScoreLabel:
      return GameAccessibility::tr("The highest credit count reached");
  }
  return {};
}

void GameTelling::NewGameLaidOut() {
  // The counters come twice: as the new game begins, and when its credits are in.
  filling_ = 2;
  // Flags left from the game before would otherwise word the new game's counters as a load or a
  // bet.
  loading_ = false;
  bet_news_ = false;
}

// Words the counters by what led up to them, trying a new game first, then a finished load, then a
// bet, and last a plain change. The first that applies returns, so one call puts at most one piece
// of news. The first three are told even when the numbers stayed the same.
void GameTelling::Counters(std::int32_t credits, std::int32_t hi_score) {
  // Compared before the new values are stored, as the last case below needs to know what changed.
  const bool credits_changed = credits != credits_;
  const bool hi_changed = hi_score != hi_score_;
  credits_ = credits;
  hi_score_ = hi_score;
  if (filling_ > 0) {
    if (--filling_ > 0) return;  // as the new game begins
    Put(Part::kNewGame, GameAccessibility::tr("New game: %1, HI-SCORE %2.")
                            .arg(GameAccessibility::tr("%n credit(s)", nullptr, credits))
                            .arg(hi_score));
    // The new game's message covers these counters, so a bet flagged meanwhile must not claim the
    // next ones.
    bet_news_ = false;
    return;
  }
  // The exchange reads the flag and clears it in one step, so a load words just one set of
  // counters.
  if (std::exchange(loading_, false)) {
    Put(Part::kPlate,
        GameAccessibility::tr("Score loaded: %1.").arg(CountersWords(credits, hi_score, true)));
    return;
  }
  if (std::exchange(bet_news_, false)) {
    //: After a bet: %1 the lines bet ("Lines bet: 3"), %2 the credits left.
    Put(Part::kBet, GameAccessibility::tr("%1, SCORE %2.").arg(LinesBetWords(lines_)).arg(credits));
    return;
  }
  if (credits_changed || hi_changed)
    //: The counters at rest, as a sentence: %1 is "SCORE 72" (with the HI-SCORE).
    Put(Part::kCounters,
        GameAccessibility::tr("%1.").arg(CountersWords(credits, hi_score, hi_changed)));
}

QString GameTelling::CountersWords(std::int32_t credits, std::int32_t hi_score, bool both) const {
  if (!both) return GameAccessibility::tr("SCORE %1").arg(credits);
  return GameAccessibility::tr("SCORE %1, HI-SCORE %2").arg(credits).arg(hi_score);
}

void GameTelling::Board(const plat::BoardSymbols& symbols) {
  board_ = symbols;
}

void GameTelling::LinesBet(std::int32_t lines) {
  // Only a bet adds lines; the bet cleared after a spin or a count-out is no news.
  if (lines > lines_) bet_news_ = true;
  // Stored when it falls as well, so the next bet is measured from there: 8, then 0, then 1 is
  // news again.
  lines_ = lines;
}

// Reads the board as last given to Board(), so the final symbols must have arrived before this
// call.
void GameTelling::SpinEnded(std::uint32_t won_lines, std::int32_t credits) {
  //: A spin's end: %1 its result, %2 the board row by row.
  Put(Part::kSpin,
      GameAccessibility::tr("%1 %2").arg(WinWords(won_lines, credits), BoardWords(board_)));
}

void GameTelling::NoticeShown(plat::NoticeMeaning notice) {
  switch (notice) {
    case plat::NoticeMeaning::kGameOver:
      Put(Part::kNotice, GameOverWords());
      return;
    // The plates share one kind of news, so a save that ends within the same moment replaces
    // "Saving the score." with "Score saved."
    case plat::NoticeMeaning::kSave:
    case plat::NoticeMeaning::kLoad:
      Put(Part::kPlate, NoticeWords(notice));
      return;
    default:
      Put(Part::kNotice, NoticeWords(notice) + QLatin1Char('!'));
  }
}

void GameTelling::PlateDone(plat::NoticeMeaning plate) {
  if (plate == plat::NoticeMeaning::kSave) {
    Put(Part::kPlate, GameAccessibility::tr("Score saved."));
    return;
  }
  // Load's end is told with what it read, by the counters that follow.
  loading_ = true;
}

// Keeps at most one entry for a kind of news: three bets in one moment leave a single entry with
// the words of the third.
void GameTelling::Put(Part part, QString words) {
  const auto same =
      std::find_if(parts_.begin(), parts_.end(), [part](const auto& p) { return p.first == part; });
  if (same != parts_.end()) {
    same->second = std::move(words);
    return;
  }
  parts_.emplace_back(part, std::move(words));
}

QString GameTelling::EndMoment() {
  // A moment without news leaves the last message as it was, still there for a reader who asks.
  if (parts_.empty()) return {};
  // Facts arrive in the order the handlers run; the sort puts them in the order of the Part
  // enumerators, so a notice put before the spin's result is still told after it.
  std::stable_sort(parts_.begin(), parts_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList words;
  for (const auto& part : parts_) words << part.second;
  parts_.clear();
  last_ = words.join(QLatin1Char(' '));
  return last_;
}

}  // namespace qtui
