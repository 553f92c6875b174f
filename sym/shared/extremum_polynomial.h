#pragma once
// The polynomial whose real roots are the extremum frequencies of P(w)/Qr(w),
// and its reduction to a polynomial in u = w².

namespace symshared {

/// With register X = P and register Y = Qr: X ← N = P′·Qr − P·Qr′, trimmed (the
/// numerator of (P/Qr)′); Y ends holding Qr again, Z and T are scratch. The
/// caller keeps deg N = (deg P − 1) + deg Qr at 40 or below.
void extremumPolynomial();

/// For an N whose powers all have the parity of m − 1 (P of parity m, Qr of
/// parity m or all-even): X ← N(w)/w^(m−1) written in u = w². For m = 0 the
/// result is w·N(w) in u, so u = 0 (the extremum at w = 0) is a root.
void reduceToSquare(int m);

/// findRootsBairstow on register X, then the roots in ascending real part.
void findSortedRoots();

}  // namespace symshared
