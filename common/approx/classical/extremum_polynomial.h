#pragma once
// The polynomial whose real roots are the extremum frequencies of P(w)/D(w),
// its reduction to a polynomial in u = w², and its sorted roots.

#include "common/poly/polynomial.h"
#include "common/poly/root_list.h"
#include "common/poly/roots.h"

namespace approx {

/// N = P′·D − P·D′, the numerator of (P/D)′, trimmed at trimThreshold: the
/// register stack's arithmetic (P′·D, then D′·P, their difference).
/// deg N = (deg P − 1) + deg D must stay at 40 or below.
[[nodiscard]] Polynomial extremumNumerator(const Polynomial& p, const Polynomial& d, Real trimThreshold);

/// For an N whose powers all have the parity of lowestPower: n ← N(w)/w^lowestPower
/// written in u = w². With P of m zeros at the origin, N has m − 1; for m = 0
/// (lowestPower −1) the result is w·N(w) in u, so u = 0 (the extremum at w = 0)
/// is a root.
void reduceToSquare(Polynomial& n, int lowestPower);

/// The power of n's lowest non-zero coefficient; n must not be the zero polynomial.
[[nodiscard]] int lowestNonZeroPower(const Polynomial& n);

/// Bairstow on p, then roots[1..deg p] in ascending real part.
[[nodiscard]] RootFinding findSortedRoots(const Polynomial& p, RootList& roots, const BairstowSettings& settings);

}  // namespace approx
