// A wait timed on a clock of its own.
#include <chrono>
auto Now() { return std::chrono::steady_clock::now(); }
