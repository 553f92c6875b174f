#pragma once
// How long an optimization may run without a keyboard to stop it.
//
// At a terminal the user ends an optimization that does not settle with a key.
// Without one (a pipe, a file, batch mode) nothing could: there an
// optimization that has not converged after ten times the most pairs (or
// iterations) any converging specification needs is given up.

namespace approx {

/// The most X/Y pairs, or iterations of the symmetric optimization, that a
/// converging specification needs (measured by bench/approx_reach_bench over
/// the sym-approx and asym-approx grids and by the tabelor reach report), and
/// the limit ten times that.
inline constexpr int mostPairsToConverge = 2100;
inline constexpr int unattendedPairLimit = 10 * mostPairsToConverge;

/// unattendedPairLimit when standard input is not a terminal; 0 (no limit) when it is.
int unattendedLimit();

}  // namespace approx
