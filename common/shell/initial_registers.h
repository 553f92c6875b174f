#pragma once
// The Chebyshev start of sym-approx's and asym-approx's O command on the
// register stack, as those programs' registers keep it.

namespace shell {

/// Register X ← w^(n−k)·T_k(w) with cte 1 (approx::chebyshevStart), the
/// registers Y, Z and T as the recursion on the stack leaves them. Returns k.
int loadInitialApproximation(int n, int m);

}  // namespace shell
