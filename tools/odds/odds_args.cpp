/*
 * Reads the arguments in one pass from left to right and stops at the first mistake, returning its
 * message without a command line. Options with a number share one table of names and ranges and
 * have their text checked by WholeNumber; the others are plain switches. What depends on several
 * options together is settled after the pass, so their order does not matter. When an option is
 * repeated, its last value counts.
 */
#include "tools/odds/odds_args.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "rules/pay_lines.h"
#include "tools/odds/odds_play.h"

namespace odds {

namespace {

// A whole number in [low, high], digits only (no sign, no spaces, no suffix).
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t low,
                                         std::uint64_t high) {
  // Leading zeros pass, so "007" is 7, while "", "-5", "+5" and "1e6" are refused.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still be too many for 64 bits: 18446744073709551616 sets an error code here
  // instead of wrapping round to 0.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

// The upper limits of --lines and --spins come from the constants that ParseArgs checks against.
// The defaults and the 256 threads are written out in the text and have to be changed here along
// with the code.
std::string Usage() {
  return "Usage: zandorik-odds [--lines L] [--spins N] [--seed S] [--threads T] [--json]\n"
         "                     [--no-progress]\n"
         "       zandorik-odds --exact [--lines L] [--spins N] [--threads T] [--json]\n"
         "Plays N spins of ZANDORIK's outcome draw and line evaluation with L lines bet,\n"
         "each spin drawn at a random millisecond of the day, and prints payback, hit\n"
         "rate, the modes, the symbol chances per cell and the distribution of wins.\n"
         "With --exact it counts every millisecond of the day from every state instead,\n"
         "and prints the same figures exactly, with the spread of one spin's pay and the\n"
         "standard error a sampled run of N spins has.\n"
         "\n"
         "  -l, --lines L     lines bet on every spin, 1 to " +
         std::to_string(kLineCount) +
         " (default 1)\n"
         "  -n, --spins N     spins to play, 1 to " +
         std::to_string(kMaxSpins) +
         " (default 1000000);\n"
         "                    with --exact, the run whose standard error is shown\n"
         "                    (default 10000000)\n"
         "  -s, --seed S      seed of the times of day (default 1); the same seed gives\n"
         "                    the same result with any number of threads (not with\n"
         "                    --exact, which draws nothing)\n"
         "  -j, --threads T   threads to play or count on, 1 to 256 (default 1)\n"
         "  -x, --exact       count every millisecond of the day instead of sampling\n"
         "      --json        print JSON instead of text\n"
         "      --no-progress no progress bar (it shows only on a terminal anyway)\n"
         "  -h, --help        this text\n";
}

ParsedArgs ParseArgs(const std::vector<std::string>& args) {
  CommandLine line;
  bool spins_given = false, seed_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool has_value = false;
    // Only names with two dashes are split, at the first "=": "--lines=5" becomes "--lines" and
    // "5", while "-l=5" stays whole and ends as an unknown argument. "--seed=" counts as having a
    // value, an empty one, which WholeNumber then refuses.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      has_value = true;
    }
    // Moves the loop's own index on, so that the value is not read again as an option. The next
    // argument is taken whatever it looks like: "--lines --json" complains that "--json" is not a
    // number.
    const auto take_value = [&]() -> bool {
      if (has_value) return true;
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    struct Numeric {
      const char* long_name;
      const char* short_name;
      std::uint64_t low, high;
      const char* what;  // followed by the range
    };
    static const Numeric kNumeric[] = {
        {"--lines", "-l", 1, kLineCount, "a whole number"},
        // More spins could not be counted: their pay would overflow the sums.
        {"--spins", "-n", 1, kMaxSpins, "a whole number of spins"},
        {"--seed", "-s", 0, std::numeric_limits<std::uint64_t>::max(), "a whole number"},
        {"--threads", "-j", 1, 256, "a whole number"},
    };
    const Numeric* numeric = nullptr;
    for (const Numeric& n : kNumeric) {
      if (name == n.long_name || (!has_value && name == n.short_name)) numeric = &n;
    }
    if (numeric) {
      if (!take_value()) return {std::nullopt, name + " needs a value"};
      const auto number = WholeNumber(value, numeric->low, numeric->high);
      if (!number) {
        return {std::nullopt, name + " needs " + numeric->what + " from " +
                                  std::to_string(numeric->low) + " to " +
                                  std::to_string(numeric->high) + ", not \"" + value + "\""};
      }
      // The names are compared as std::string because == on two char pointers would compare
      // addresses. The range check above has already bounded the number, so the casts to int for
      // lines and threads lose nothing.
      if (numeric->long_name == std::string("--lines")) line.play.lines = static_cast<int>(*number);
      if (numeric->long_name == std::string("--spins")) {
        line.play.spins = *number;
        spins_given = true;
      }
      if (numeric->long_name == std::string("--seed")) {
        line.play.seed = *number;
        seed_given = true;
      }
      if (numeric->long_name == std::string("--threads")) {
        line.play.threads = static_cast<int>(*number);
      }
    } else if (has_value) {
      // A switch takes no value, so "--json=1" is refused. The message quotes args[i], as name has
      // already lost its "=1".
      return {std::nullopt, "unknown argument \"" + args[i] + "\""};
    } else if (name == "--exact" || name == "-x") {
      line.exact = true;
    } else if (name == "--json") {
      line.json = true;
    } else if (name == "--no-progress") {
      line.progress = false;
    } else if (name == "--help" || name == "-h") {
      // The pass goes on after --help, so a wrong argument further along is still reported as an
      // error.
      line.help = true;
    } else {
      return {std::nullopt, "unknown argument \"" + name + "\""};
    }
  }
  // The flag records that the option was present, so even "--seed 1", which equals the default, is
  // refused with --exact.
  if (line.exact && seed_given) {
    return {std::nullopt, "--seed does not go with --exact, which draws no times of day"};
  }
  // Testing the flag rather than the number keeps an explicit "--exact --spins 1000000" at one
  // million.
  if (line.exact && !spins_given) line.play.spins = 10'000'000;
  return {line, ""};
}

}  // namespace odds
