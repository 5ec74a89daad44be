#include "tools/odds/progress_bar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string>

#include "tools/odds/progress_line.h"

namespace odds {

namespace {

// The descriptor of a bar's line left open on the screen, or -1. The interrupt handler
// reads it from whichever thread the signal lands on.
std::atomic<int> open_line_fd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void EndLineAndStop(int) {
  const int fd = open_line_fd.exchange(-1);
  if (fd >= 0) {
    const ssize_t written = ::write(fd, "\n", 1);
    static_cast<void>(written);  // nothing more can be done about a lost newline here
  }
  // The status an interrupted command has by convention (128 + SIGINT). Ending by an exit
  // code, not by the signal, keeps an interactive shell from adding a blank line of its
  // own after the one just ended.
  ::_exit(128 + SIGINT);
}

}  // namespace

int TerminalColumns(std::FILE* out) {
  winsize size{};
  if (::ioctl(::fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

void ProgressBar::EndLineOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = EndLineAndStop;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
}

ProgressBar::ProgressBar(std::uint64_t total, std::FILE* out, bool enabled,
                         std::chrono::milliseconds show_after)
    : total_(total), out_(out), enabled_(enabled), show_after_(show_after) {}

void ProgressBar::Update(std::uint64_t done) {
  if (!enabled_ || total_ == 0) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < show_after_ || now - last_draw_ < std::chrono::milliseconds(100)) return;
  last_draw_ = now;
  // The width is asked at every redraw: the terminal may have been resized meanwhile.
  const std::string line = ProgressLine(
      done, total_, std::chrono::duration<double>(now - start_).count(), TerminalColumns(out_));
  open_line_fd = ::fileno(out_);
  std::fprintf(out_, "\r%s\033[K", line.c_str());
  std::fflush(out_);
  drawn_ = true;
}

void ProgressBar::Finish() {
  if (!drawn_) return;
  open_line_fd = -1;
  std::fprintf(out_, "\r\033[K");
  std::fflush(out_);
  drawn_ = false;
}

}  // namespace odds
