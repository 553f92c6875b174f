#pragma once
// The Chebyshev-based starting polynomial of the rational approximations.

namespace symshared {

/// k = n − m for even n, n − m + 1 for odd n: the Chebyshev order of w^(n−k)·T_k(w).
int chebyshevOrder(int n, int m);

/// Register X ← w^(n−k)·T_k(w) with cte 1, k = chebyshevOrder(n, m): a
/// polynomial of degree n with exactly m zeros at the origin and value 1 at
/// w = 1. Registers Y, Z and T are scratch. Returns k.
int initialApproximation(int n, int m);

}  // namespace symshared
