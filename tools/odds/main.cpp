// zandorik-odds: the odds of ZANDORIK, measured by playing the game's own outcome draw
// and line evaluation many times over.

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/odds/odds_args.h"
#include "tools/odds/odds_play.h"
#include "tools/odds/odds_report.h"
#include "tools/odds/odds_summary.h"
#include "tools/odds/progress_bar.h"

int main(int argc, char** argv) {
  const odds::ParsedArgs parsed = odds::ParseArgs(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.line) {
    std::fprintf(stderr, "zandorik-odds: %s\nTry 'zandorik-odds --help'.\n", parsed.error.c_str());
    return 2;
  }
  const odds::CommandLine& line = *parsed.line;
  if (line.help) {
    std::fputs(odds::Usage().c_str(), stdout);
    return 0;
  }

  odds::ProgressBar::EndLineOnInterrupt();
  odds::ProgressBar bar(line.play.spins, stderr, line.progress && ::isatty(STDERR_FILENO));
  const odds::Tally tally = odds::Play(line.play, [&bar](std::uint64_t done) { bar.Update(done); });
  bar.Finish();

  const odds::Summary summary = odds::Summarize(tally, line.play.lines, line.play.seed);
  const std::string report = line.json ? odds::JsonReport(summary) : odds::TextReport(summary);
  std::fputs(report.c_str(), stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
