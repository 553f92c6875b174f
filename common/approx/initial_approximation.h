#pragma once
// The Chebyshev-based start of the rational approximations and their default
// extremum targets.

#include "common/approx/approximation_order.h"
#include "common/poly/polynomial.h"

namespace approx {

/// k = n − m for even n, n − m + 1 for odd n: the Chebyshev order of w^(n−k)·T_k(w).
int chebyshevOrder(int n, int m);

/// w^(n−k)·T_k(w) with cte 1, k = chebyshevOrder(n, m): a polynomial of
/// degree n with exactly m zeros at the origin and value 1 at w = 1.
[[nodiscard]] Polynomial chebyshevStart(int n, int m);

/// The default target of extremum i of s − 1: −1 next to w = 1, alternating
/// downwards (the equiripple start).
Real defaultExtremumTarget(int i, int s);
/// targets[1..s−1] := their defaults.
void setDefaultExtremumTargets(int s, ExtremumArray& targets);

}  // namespace approx
