#pragma once
// Boards and what their line evaluation gives: the rules' tests check the evaluation on
// the state alone, the game's tests what the window does with it (the fanfare played to
// its end, with the won lines marked).

#include <array>
#include <cstdint>

#include "rules/game_state.h"
#include "rules/pay_lines.h"
#include "rules/payout.h"
#include "tests/rules/rule_checks.h"

namespace rules_testing {

struct LineCase {
  const char* what;
  GameState::Cells board;
  int lines;
  int kind_before;  // FanfareKind before the evaluation
  std::int32_t total;
  std::array<std::int32_t, kLineCount + 1> won;
  int kind;  // FanfareKind after it
  Fanfare fanfare;
};

inline const LineCase kLineCases[] = {
    {"no line", Board({1, 2, 3, 4, 5, 6, 7, 1, 2}), 8, 0, 0, WonLines({}), 0, Fanfare::kNone},
    {"a won line that is not bet", Board({1, 2, 4, 3, 5, 6, 7, 7, 7}), 2, 0, 0, WonLines({}), 0,
     Fanfare::kNone},
    {"line 2 of symbol 1", Board({1, 1, 1, 2, 3, 4, 5, 6, 2}), 2, 0, 10, WonLines({2}), 0,
     Fanfare::kNone},
    {"line 1 of 3, line 2 of 7", Board({7, 7, 7, 3, 3, 3, 1, 2, 4}), 2, 0, 220, WonLines({1, 2}), 3,
     Fanfare::kBig},
    {"line 1 of 7, line 2 of 3", Board({3, 3, 3, 7, 7, 7, 1, 2, 4}), 2, 0, 220, WonLines({1, 2}), 1,
     Fanfare::kBonus},
    {"line 1 of 5", Board({1, 2, 4, 5, 5, 5, 6, 1, 2}), 1, 0, 100, WonLines({1}), 2, Fanfare::kBig},
    {"line 1 of 3, line 3 of 6", Board({1, 2, 4, 3, 3, 3, 6, 6, 6}), 3, 0, 35, WonLines({1, 3}), 1,
     Fanfare::kBonus},
    {"all nine 7", Board({7, 7, 7, 7, 7, 7, 7, 7, 7}), 8, 0, 1600,
     WonLines({1, 2, 3, 4, 5, 6, 7, 8}), 3, Fanfare::kBig},
    {"diagonals of 2", Board({2, 1, 2, 4, 2, 6, 2, 5, 2}), 8, 0, 16, WonLines({7, 8}), 0,
     Fanfare::kNone},
    // Nothing clears the class before the evaluation: a class left standing chooses.
    {"a class left standing", Board({1, 1, 1, 2, 3, 4, 5, 6, 2}), 2, 2, 10, WonLines({2}), 2,
     Fanfare::kBig},
};

}  // namespace rules_testing
