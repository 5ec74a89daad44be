#pragma once
// The odds tool's command line.

#include <optional>
#include <string>
#include <vector>

#include "tools/odds/odds_play.h"

namespace odds {

struct CommandLine {
  PlayOptions play{1'000'000, 1, 1, 1};
  // Counts every millisecond of the day instead of sampling; --spins then only names the
  // run whose standard error is shown (10^7 unless given).
  bool exact = false;
  bool json = false;
  bool progress = true;  // drawn only when stderr is a terminal
  bool help = false;
};

// The arguments after the program's name: a command line, or what is wrong with them.
struct ParsedArgs {
  std::optional<CommandLine> line;
  std::string error;
};
ParsedArgs ParseArgs(const std::vector<std::string>& args);

std::string Usage();

}  // namespace odds
