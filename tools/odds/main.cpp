// zandorik-odds: the odds of ZANDORIK, measured by playing the game's own outcome draw
// and line evaluation many times over, or counted exactly over every millisecond of the
// day.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/odds/odds_args.h"
#include "tools/odds/odds_exact.h"
#include "tools/odds/odds_play.h"
#include "tools/odds/odds_report.h"
#include "tools/odds/odds_summary.h"
#include "tools/odds/progress_bar.h"

namespace {

odds::Summary Sampled(const odds::CommandLine& line) {
  odds::ProgressBar::EndLineOnInterrupt();
  odds::ProgressBar bar(line.play.spins, stderr, line.progress && ::isatty(STDERR_FILENO));
  const odds::Tally tally = odds::Play(line.play, [&bar](std::uint64_t done) { bar.Update(done); });
  bar.Finish();
  return odds::Summarize(tally, line.play.lines, line.play.seed);
}

odds::Summary Exact(const odds::CommandLine& line) {
  // Interrupted as a sampled run is, also where the interrupt was ignored at the start.
  odds::ProgressBar::EndLineOnInterrupt();
  const odds::ExactCounts counts =
      odds::CountMilliseconds(line.play.lines, 0, odds::kMillisecondsPerDay, line.play.threads);
  return odds::SummarizeExact(counts, line.play.spins);
}

}  // namespace

int main(int argc, char** argv) {
  const odds::ParsedArgs parsed = odds::ParseArgs(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.line) {
    std::fprintf(stderr, "zandorik-odds: %s\nTry 'zandorik-odds --help'.\n", parsed.error.c_str());
    return 2;
  }
  const odds::CommandLine& line = *parsed.line;
  std::string report;
  if (line.help) {
    report = odds::Usage();
  } else {
    const odds::Summary summary = line.exact ? Exact(line) : Sampled(line);
    report = line.json ? odds::JsonReport(summary) : odds::TextReport(summary);
  }
  // A report that did not reach its reader is a failure, and says why.
  errno = 0;
  std::fputs(report.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int error = errno;
    std::fprintf(stderr, "zandorik-odds: standard output: %s\n",
                 error ? std::strerror(error) : "write error");
    return 1;
  }
  return 0;
}
