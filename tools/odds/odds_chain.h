#pragma once
// The long run of the chain whose transitions CountMilliseconds counted: its stationary
// distribution, and the asymptotic variance of a sampled run's mean of a per-spin figure.

#include <array>

#include "tools/odds/odds_exact.h"

namespace odds {

using StateVector = std::array<long double, kStates>;

// The chance of each state in the long run, a spin's millisecond taken uniformly over
// those counted and independently of the last spin's.
StateVector Stationary(const ExactCounts& counts);

// A per-spin figure t of the chain: its sums over the milliseconds counted, by state and
// next state, and the sums of its squares by state.
struct SpinFigure {
  std::array<std::array<long double, kStates>, kStates> sum_to{};
  StateVector squares{};
};
SpinFigure PayFigure(const ExactCounts& counts);
SpinFigure HitFigure(const ExactCounts& counts);

struct LongRun {
  long double mean = 0;      // rho, the long-run mean per spin
  long double variance = 0;  // of one spin in the long run
  // sigma^2: N times the variance of the mean of N spins, for large N. With P the
  // transition matrix and g the mean per state, (I - P) h = g - rho with pi . h = 0, and
  // sigma^2 is the long-run mean of (t - rho + h(next) - h(state))^2.
  long double asymptotic_variance = 0;
};
LongRun Analyse(const ExactCounts& counts, const StateVector& pi, const SpinFigure& figure);

}  // namespace odds
