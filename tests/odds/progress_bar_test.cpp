// The odds tool's progress bar: a line that fits the terminal, and Ctrl-C in the middle
// of a run.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "tools/odds/progress_line.h"

namespace {

TEST(ProgressLine, FitsTheTerminalGivingUpTheLeastUsefulPartsFirst) {
  // A quarter of 100 M spins in 2 s: 12.5 M spins/s, 6 s left.
  const std::uint64_t done = 25'000'000, total = 100'000'000;
  struct Case {
    int columns;
    const char* line;
  };
  for (const Case& c : {
           Case{200, "[#######.......................]  25 %  12.5 M spins/s  6 s left"},
           Case{60, "[#####..................]  25 %  12.5 M spins/s  6 s left"},
           Case{40, "[####...............]  25 %  6 s left"},
           Case{24, "[###..........]  25 %"},
           Case{12, " 25 %"},
           Case{7, ""},
       }) {
    EXPECT_EQ(odds::ProgressLine(done, total, 2.0, c.columns), c.line) << c.columns;
  }
  EXPECT_EQ(odds::ProgressLine(total, total, 8.0, 80),
            "[##############################] 100 %  12.5 M spins/s  0 s left");

  // Whatever the width, the last three columns stay free.
  for (int columns = 0; columns <= 120; ++columns) {
    EXPECT_LE(static_cast<int>(odds::ProgressLine(done, total, 2.0, columns).size()),
              std::max(0, columns - 3))
        << columns;
  }
}

// Output of the program on a pseudo-terminal, read until `until` holds or the child's
// side closes; false if neither happens within a minute.
bool ReadUntil(int master, std::string& out, bool (*until)(const std::string&)) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!until(out)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) return true;  // the child's side is closed: everything has been read
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// A long run in a 40-column terminal, interrupted by Ctrl-C as a user types it.
TEST(ProgressBar, RedrawsInPlaceInANarrowTerminalAndCtrlCEndsItsLine) {
  winsize size{};
  size.ws_row = 12;
  size.ws_col = 40;
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execl(ZANDORIK_ODDS_EXE, ZANDORIK_ODDS_EXE, "--spins", "1000000000000", "--threads", "1",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }

  std::string out;
  // A few redraws, so that a wrapping line would have shown.
  const bool drawn = ReadUntil(master, out, [](const std::string& o) {
    std::size_t draws = 0;
    for (std::size_t at = o.find('%'); at != std::string::npos; at = o.find('%', at + 1)) ++draws;
    return draws >= 3;
  });
  const std::string before_interrupt = out;
  ASSERT_EQ(::write(master, "\x03", 1), 1);  // the terminal's interrupt character
  ReadUntil(master, out, [](const std::string&) { return false; });
  ::close(master);
  if (!drawn) ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(drawn) << out;

  // Every redraw goes back to the start of the one line and fits inside 37 columns.
  EXPECT_EQ(before_interrupt.find('\n'), std::string::npos) << before_interrupt;
  for (std::size_t at = before_interrupt.find('\r'); at != std::string::npos;) {
    const std::size_t next = before_interrupt.find('\r', at + 1);
    std::string draw =
        before_interrupt.substr(at + 1, next == std::string::npos ? next : next - at - 1);
    if (draw.ends_with("\033[K")) draw.resize(draw.size() - 3);
    EXPECT_LE(draw.size(), 37u) << draw;
    at = next;
  }
  // Ctrl-C leaves the bar where it stood and ends its line (the terminal shows "\n" as
  // "\r\n"), and the program exits with 130.
  EXPECT_TRUE(out.ends_with("\r\n")) << out;
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 130);
}

// An exact count started with the interrupt ignored (as a shell starts a command in the
// background) still stops on SIGINT as a sampled run does, with 130.
TEST(ProgressBar, AnIgnoredInterruptStillStopsEveryRun) {
  for (const char* mode : {"--exact", "--spins=1000000000000"}) {
    SCOPED_TRACE(mode);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(SIGINT, SIG_IGN);
      ::execl(ZANDORIK_ODDS_EXE, ZANDORIK_ODDS_EXE, mode, "--threads", "1",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::usleep(300'000);  // well inside the run: a day's count takes seconds on one thread
    ::kill(child, SIGINT);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 100 && ended == 0; ++i) {
      ended = ::waitpid(child, &status, WNOHANG);
      if (ended == 0) ::usleep(50'000);
    }
    if (ended == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ADD_FAILURE() << "still running 5 s after SIGINT";
      continue;
    }
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 130);
  }
}

}  // namespace
