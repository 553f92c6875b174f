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
/// bench/approx_reach_bench over the sym-approx and asym-approx grids (orders
/// 3 to 20, Amax 0.1 to 3 dB, Amin 20 to 100 dB): 1204 iterations of the
/// product form for sym-approx at order 20, 3 dB / 20 dB, without a zero at
/// the origin (asym-approx's most: 1100 pairs); the described paths need at
/// most 141, the product form of tabelor's odd orders up to 21 about 600.
inline constexpr int mostPairsToConverge = 1204;
inline constexpr int unattendedPairLimit = 10 * mostPairsToConverge;

/// unattendedPairLimit when standard input is not a terminal; 0 (no limit) when it is.
int unattendedLimit();

}  // namespace approx
