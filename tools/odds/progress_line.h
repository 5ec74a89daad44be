#pragma once
// The text of the progress bar's line, made to fit a terminal of a given width. A line
// that runs into the terminal's last column wraps, and the carriage return of the next
// redraw then goes only to the start of the wrapped part, so the copies pile up.

#include <cstdint>
#include <string>

namespace odds {

// The line for `done` of `total` spins after `elapsed_s` seconds, at most `columns` - 3
// characters long (the last three columns stay free for the cursor and a "^C" echo). As
// the width shrinks the bar narrows, then the speed goes, then the time left, then the
// bar; a terminal too narrow even for the percentage gets an empty line.
std::string ProgressLine(std::uint64_t done, std::uint64_t total, double elapsed_s, int columns);

}  // namespace odds
