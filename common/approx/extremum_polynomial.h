#pragma once
// The polynomial whose real roots are the extremum frequencies of P(w)/Qr(w),
// its reduction to a polynomial in u = w², and its sorted roots.

#include "common/poly/polynomial.h"
#include "common/poly/roots.h"

namespace approx {

/// With register X = P and register Y = Qr: X ← N = P′·Qr − P·Qr′, trimmed (the
/// numerator of (P/Qr)′); Y ends holding Qr again, Z and T are scratch. The
/// caller keeps deg N = (deg P − 1) + deg Qr at 40 or below.
void extremumPolynomial();

/// For an N whose powers all have the parity of lowestPower: n ← N(w)/w^lowestPower
/// written in u = w². With P of m zeros at the origin, N has m − 1; for m = 0
/// (lowestPower −1) the result is w·N(w) in u, so u = 0 (the extremum at w = 0)
/// is a root.
void reduceToSquare(Polynomial& n, int lowestPower);

/// findRootsBairstow on register X, then the roots in ascending real part.
[[nodiscard]] RootFinding findSortedRoots();

/// The whole chain for one side: X ← the reduced extremum polynomial of p/Br,
/// Br the trimmed reversal of b (left in Y), with its roots sorted ascending in
/// the root list; m is p's number of zeros at the origin.
[[nodiscard]] RootFinding findExtremumRoots(const Polynomial& p, const Polynomial& b, int m);

}  // namespace approx
