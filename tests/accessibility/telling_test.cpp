// What a screen reader is told of the game, as words: a table of what the game tells in
// one or more moments (a "|" ends a moment, as the game's quiet does) beside the
// messages spoken, in English, Japanese and German from the game's translations.
#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gtest/gtest.h"
#include "platform/qt/game_telling.h"

namespace {

using qtui::GameTelling;
using Notice = plat::NoticeMeaning;

// One thing the game tells, or the end of a moment.
struct NewGame {};
// The two counters as they stand after the step, not the change: a bet of one from 50 credits is
// told as 49.
struct Counters {
  int credits, hi_score;
};
struct Board {
  plat::BoardSymbols symbols;
};
struct Lines {
  int lines;
};
struct Spin {
  std::uint32_t won_lines;
  int credits;
};
// A notice coming up on the window; Done below tells the end of the work its plate announced. The
// two are separate steps because a Load can fail, and then no Done follows.
struct Shown {
  Notice notice;
};
struct Done {
  Notice plate;
};
// Ends the moment. It is the only step that can yield a message, so a list of steps whose last one
// is not Quiet leaves what follows the last Quiet unsaid.
struct Quiet {};
using Step = std::variant<NewGame, Counters, Board, Lines, Spin, Shown, Done, Quiet>;

// Feeds the steps to the telling in order and returns the messages of the moments that had
// something to say. An empty message is dropped, so the result can be shorter than the number of
// Quiet steps. The telling keeps its state between calls, which lets a test play a new game first
// and its own steps after.
std::vector<std::string> Play(GameTelling& telling, const std::vector<Step>& steps) {
  std::vector<std::string> said;
  for (const Step& step : steps) {
    if (std::holds_alternative<Quiet>(step)) {
      const QString message = telling.EndMoment();
      if (!message.isEmpty()) said.push_back(message.toStdString());
      continue;
    }
    // Turns each step into the call of the same meaning. The branches must be if constexpr: the
    // lambda is compiled once for each step type, and a plain if would fail to compile where s has
    // no such field. A step type without a branch here would be passed over without an error.
    std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, NewGame>) telling.NewGameLaidOut();
          if constexpr (std::is_same_v<T, Counters>) telling.Counters(s.credits, s.hi_score);
          if constexpr (std::is_same_v<T, Board>) telling.Board(s.symbols);
          if constexpr (std::is_same_v<T, Lines>) telling.LinesBet(s.lines);
          if constexpr (std::is_same_v<T, Spin>) telling.SpinEnded(s.won_lines, s.credits);
          if constexpr (std::is_same_v<T, Shown>) telling.NoticeShown(s.notice);
          if constexpr (std::is_same_v<T, Done>) telling.PlateDone(s.plate);
        },
        step);
  }
  return said;
}

// A new game as the game tells it: the counters before and after the starting credits.
const std::vector<Step> kNewGame = {NewGame{},
                                    Board{{1, 2, 3, 4, 5, 6, 7, 1, 2}},
                                    Counters{0, 1000},
                                    Lines{0},
                                    Counters{50, 1000},
                                    Lines{0},
                                    Quiet{}};
// Read row by row from the top, left to right: 4 2 4 is plum, lemon, plum; 6 6 1 is bell, bell,
// cherry; 1 4 2 is cherry, plum, lemon.
const plat::BoardSymbols kBoard = {4, 2, 4, 6, 6, 1, 1, 4, 2};
constexpr std::uint32_t kLines2And5 = (1u << 2) | (1u << 5);

// One row of the table. said must match in full, both the number of messages and their order, and
// holds nothing of the new game's own message, which the test checks apart.
struct Case {
  const char* what;
  std::vector<Step> steps;  // after a new game of 50 credits and HI-SCORE 1000
  std::vector<std::string> said;
};

// The rows don't depend on each other, since each is played on a fresh telling. Spin results are
// told before their credits are counted in, so a win takes at least two moments: the spin, then
// the counters.
const Case kCases[] = {
    {"a new game tells its credits once they are in, and nothing else", {}, {}},
    {"a bet and the credit it took are one message",
     {Lines{1}, Counters{49, 1000}, Quiet{}},
     {"Lines bet: 1, SCORE 49."}},
    {"MAXBET's run of bets in one moment is told as its last bet",
     {Lines{1}, Counters{49, 1000}, Lines{2}, Counters{48, 1000}, Lines{3}, Counters{47, 1000},
      Quiet{}},
     {"Lines bet: 3, SCORE 47."}},
    {"a spin with no win: the result first, then the board; the cleared bet is no news",
     {Lines{1}, Counters{49, 1000}, Quiet{}, Board{kBoard}, Spin{0, 0}, Lines{0}, Quiet{}},
     {"Lines bet: 1, SCORE 49.",
      "No win. top row: plum, lemon, plum. middle row: bell, bell, cherry. bottom row: "
      "cherry, plum, lemon."}},
    {"a win of one line: its credits in the singular where they are one",
     {Board{kBoard}, Spin{1u << 1, 1}, Quiet{}, Counters{51, 1000}, Lines{0}, Quiet{}},
     {"1 line won, 1 credit. top row: plum, lemon, plum. middle row: bell, bell, cherry. "
      "bottom row: cherry, plum, lemon.",
      "SCORE 51."}},
    {"a win of two lines counted in past the hi-score tells both counters",
     {Board{kBoard}, Spin{kLines2And5, 1000}, Quiet{}, Shown{Notice::kBigWin}, Quiet{},
      Counters{1050, 1050}, Quiet{}},
     {"2 lines won, 1000 credits. top row: plum, lemon, plum. middle row: bell, bell, "
      "cherry. bottom row: cherry, plum, lemon.",
      "BIG WIN!", "SCORE 1050, HI-SCORE 1050."}},
    {"GAME OVER at the end of a spin comes with it, with what to do next",
     {Board{kBoard}, Spin{0, 0}, Shown{Notice::kGameOver}, Lines{0}, Quiet{}},
     {"No win. top row: plum, lemon, plum. middle row: bell, bell, cherry. bottom row: "
      "cherry, plum, lemon. GAME OVER. New game is in the Game menu."}},
    {"Save: its plate, then its end",
     {Shown{Notice::kSave}, Quiet{}, Done{Notice::kSave}, Quiet{}},
     {"Saving the score.", "Score saved."}},
    {"Load: its plate, then what it read, even where the counters did not change",
     {Shown{Notice::kLoad}, Quiet{}, Done{Notice::kLoad}, Counters{50, 1000}, Quiet{}},
     {"Loading the score.", "Score loaded: SCORE 50, HI-SCORE 1000."}},
    {"a Load that failed tells no end, and the next counters are plain again",
     {Shown{Notice::kLoad}, Quiet{}, Lines{1}, Counters{49, 1000}, Quiet{}},
     {"Loading the score.", "Lines bet: 1, SCORE 49."}},
    {"counters that did not change are not told", {Counters{50, 1000}, Lines{0}, Quiet{}}, {}},
};

// Puts one language in force for as long as the object lives. Make it before the telling whose
// words are checked, and keep just one alive at a time, so that no other translation can answer in
// its place.
class Language {
 public:
  explicit Language(const char* name) {
    if (!QCoreApplication::instance()) {
      // Qt holds on to argc and argv for as long as the application object lives, so they are
      // static like the application itself. It is made once, on the first use, and shared by the
      // tests that follow.
      static int argc = 1;
      static char arg0[] = "telling_test";
      static char* argv[] = {arg0, nullptr};
      static QCoreApplication app(argc, argv);
    }
    // A constructor can't use the ASSERT macros, which return from the function, so a missing
    // translation is recorded as a failure and the test runs on.
    if (!translator_.load(QStringLiteral("zandorik_%1").arg(QLatin1String(name)),
                          QStringLiteral(ZANDORIK_QM_DIR))) {
      ADD_FAILURE() << "no translation " << name << " in " << ZANDORIK_QM_DIR;
    }
    QCoreApplication::installTranslator(&translator_);
  }
  // Qt doesn't take ownership of an installed translator, so it is taken out here, before the
  // member itself is destroyed.
  ~Language() { QCoreApplication::removeTranslator(&translator_); }

 private:
  QTranslator translator_;
};

TEST(TellingTest, WhatIsToldAndHowItIsMerged) {
  const Language english("en");
  for (const Case& c : kCases) {
    GameTelling telling;
    const auto start = Play(telling, kNewGame);
    // The new game tells its counters twice, first 0 and then 50 credits, yet one message with the
    // final 50 must come out. ASSERT stops here because the cases build on that start.
    ASSERT_EQ(start, std::vector<std::string>{"New game: 50 credits, HI-SCORE 1000."});
    EXPECT_EQ(Play(telling, c.steps), c.said) << c.what;
  }
}

TEST(TellingTest, TheLastMessageStaysForAReaderWhoAsks) {
  const Language english("en");
  GameTelling telling;
  Play(telling, kNewGame);
  // The second Quiet ends a moment in which nothing was told; it must not wipe the message kept
  // from the one before.
  Play(telling, {Lines{1}, Counters{49, 1000}, Quiet{}, Quiet{}});
  EXPECT_EQ(telling.Last().toStdString(), "Lines bet: 1, SCORE 49.");
}

TEST(TellingTest, JapaneseAndGermanWordTheSameMoments) {
  // Two lines but a single credit, so one message needs the plural and the singular together: "2
  // Linien" beside "1 Punkt".
  const std::vector<Step> game = {Board{kBoard}, Spin{kLines2And5, 1}, Quiet{}, Counters{51, 1000},
                                  Quiet{}};
  // said holds the new game's message, then just the opening of the spin's message, then the score
  // message.
  const struct {
    const char* language;
    std::vector<std::string> said;
  } cases[] = {
      {"ja",
       {"ゲーム開始。50 点、HI-SCORE 1000。",
        "2 本のラインが当たり、1 点。 上段：プラム、レモン、プラム。 ", "SCORE 51。"}},
      {"de",
       {"Neues Spiel: 50 Punkte, HI-SCORE 1000.", "2 Linien gewonnen, 1 Punkt. ", "SCORE 51."}},
  };
  for (const auto& c : cases) {
    const Language language(c.language);
    GameTelling telling;
    auto said = Play(telling, kNewGame);
    const auto spin = Play(telling, game);
    // The sizes are asserted before the elements are read, as indexing past the end of a vector is
    // undefined.
    ASSERT_EQ(said.size(), 1u) << c.language;
    ASSERT_EQ(spin.size(), 2u) << c.language;
    EXPECT_EQ(said[0], c.said[0]);
    // The result comes first; the board after it.
    EXPECT_EQ(spin[0].rfind(c.said[1], 0), 0u) << spin[0];
    EXPECT_EQ(spin[1], c.said[2]);
  }
}

}  // namespace
