/*
 * Turns counted transitions into long-run figures by solving two linear systems with the same
 * routine. Stationary comes first, as its result weights the states in Analyse; PayFigure or
 * HitFigure supplies the sums that Analyse averages. Counts become chances on division by
 * counts.milliseconds, which therefore must not be zero.
 */
#include "tools/odds/odds_chain.h"

#include <cmath>
#include <utility>

namespace odds {

namespace {

using Matrix = std::array<StateVector, kStates>;

// Solves a x = b by Gaussian elimination with partial pivoting.
StateVector Solve(Matrix a, StateVector b) {
  for (int col = 0; col < kStates; ++col) {
    int pivot = col;
    for (int r = col + 1; r < kStates; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    // Rows above the pivot are cleared as well as those below, so only the diagonal is left and no
    // back substitution is needed.
    for (int r = 0; r < kStates; ++r) {
      if (r == col || a[r][col] == 0) continue;
      const long double f = a[r][col] / a[col][col];
      for (int c = col; c < kStates; ++c) a[r][c] -= f * a[col][c];
      b[r] -= f * b[col];
    }
  }
  StateVector x;
  for (int r = 0; r < kStates; ++r) x[r] = b[r] / a[r][r];
  return x;
}

Matrix Transitions(const ExactCounts& counts) {
  Matrix p{};
  const long double d = static_cast<long double>(counts.milliseconds);
  for (int s = 0; s < kStates; ++s) {
    for (int n = 0; n < kStates; ++n) p[s][n] = counts.states[s].to[n] / d;
  }
  return p;
}

}  // namespace

StateVector Stationary(const ExactCounts& counts) {
  const Matrix p = Transitions(counts);
  // pi (I - P) = 0, one of its equations replaced by sum pi = 1.
  Matrix a{};
  StateVector b{};
  for (int r = 0; r < kStates; ++r) {
    // The indices of p are swapped because row r balances state r: pi[r] minus the sum over c of
    // pi[c] * p[c][r] is 0.
    for (int c = 0; c < kStates; ++c) a[r][c] = (r == c) - p[c][r];
  }
  // The balance equations add up to 0 = 0, so one of them is redundant; without this replacement
  // the matrix would be singular.
  for (int c = 0; c < kStates; ++c) a[kStates - 1][c] = 1;
  b[kStates - 1] = 1;
  return Solve(a, b);
}

SpinFigure PayFigure(const ExactCounts& counts) {
  SpinFigure f;
  for (int s = 0; s < kStates; ++s) {
    for (int n = 0; n < kStates; ++n) f.sum_to[s][n] = counts.states[s].paid_to[n];
    f.squares[s] = counts.states[s].paid_squared;
  }
  return f;
}

SpinFigure HitFigure(const ExactCounts& counts) {
  SpinFigure f;
  for (int s = 0; s < kStates; ++s) {
    for (int n = 0; n < kStates; ++n) {
      f.sum_to[s][n] = counts.states[s].hits_to[n];
      f.squares[s] += counts.states[s].hits_to[n];  // a hit is 0 or 1
    }
  }
  return f;
}

LongRun Analyse(const ExactCounts& counts, const StateVector& pi, const SpinFigure& figure) {
  const long double d = static_cast<long double>(counts.milliseconds);
  const Matrix p = Transitions(counts);
  StateVector g{};
  LongRun run;
  long double squares = 0;
  for (int s = 0; s < kStates; ++s) {
    for (int n = 0; n < kStates; ++n) g[s] += figure.sum_to[s][n] / d;
    run.mean += pi[s] * g[s];
    squares += pi[s] * figure.squares[s] / d;
  }
  // The mean square less the squared mean: a hit rate of 0.3 gives 0.3 - 0.09 = 0.21.
  run.variance = squares - run.mean * run.mean;

  // (I - P + 1 pi) h = g - rho: the added 1 pi makes the matrix regular and, since
  // pi (g - rho) = 0, gives the solution with pi . h = 0.
  Matrix a{};
  StateVector b{};
  for (int r = 0; r < kStates; ++r) {
    for (int c = 0; c < kStates; ++c) a[r][c] = (r == c) - p[r][c] + pi[c];
    b[r] = g[r] - run.mean;
  }
  const StateVector h = Solve(a, b);

  for (int s = 0; s < kStates; ++s) {
    long double sum = figure.squares[s];
    for (int n = 0; n < kStates; ++n) {
      const long double c = h[n] - h[s] - run.mean;
      // Expands the sum of (t + c)^2, which needs only totals because c is the same for every spin
      // from s to n. Two such spins with t = 0 and 3 and c = -1 give 9 - 6 + 2 = 5, as 1 + 4 does.
      sum += 2 * c * figure.sum_to[s][n] + c * c * counts.states[s].to[n];
    }
    run.asymptotic_variance += pi[s] * sum / d;
  }
  return run;
}

}  // namespace odds
