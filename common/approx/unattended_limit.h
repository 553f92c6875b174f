#pragma once
// How long an optimization may run without a keyboard to stop it.
//
// At a terminal the user ends an optimization that does not settle with a key.
// Without one (a pipe, a file, batch mode) nothing could: there an
// optimization that has not converged after ten times the most pairs (or
// iterations) any converging specification needs is given up.

namespace approx {

/// The most X/Y pairs, or iterations of the symmetric optimization, that a
/// converging specification needs, and the limit ten times that. Measured by
/// bench/tabelor_reach_bench and bench/approx_reach_bench over their grids
/// (orders 3 to 21, Amax 0.1 to 3 dB, Amin 20 to 100 dB): 6454 pairs of
/// the classical alternation of tabelor for an even Cauer filter of order 14 at
/// 0.1 dB / 100 dB, which crawls to its settle test (every other classical
/// alternation of tabelor needs at most 300); the product form needs at most
/// 1145 (sym-approx, order 20, 3 dB / 20 dB), 1293 (tabelor, order 21) and
/// 1067 (asym-approx).
inline constexpr int mostPairsToConverge = 6454;
inline constexpr int unattendedPairLimit = 10 * mostPairsToConverge;

}  // namespace approx
