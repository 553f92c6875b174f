#pragma once
// The linear system of one side of the alternating optimization and the
// polynomial built from its solution.
//
// A(w) = Σ c_j·w^(m + 2(j−1)), j = 1..s, takes α·A(w_k)/Br(w_k) = f_k at the
// extrema w_k of the current A and A(1) = 1: a linear problem in the c_j
// because Br, the reversal of the other side's polynomial, is held fixed.

#include "common/approx/approximation_order.h"
#include "common/poly/linsolve.h"
#include "common/poly/polynomial.h"

namespace approx {

/// Rows 1 … s − 1: Σ c_j·w_k^(m+2(j−1)) = f_k·Br(w_k)/α, Br evaluated on its
/// coefficients (its cte left out); row s: Σ c_j = 1.
void buildExtremumSystem(LinearSystem& system, int m, int s, Real alpha, const ExtremumArray& freqs,
                         const ExtremumArray& targets, const Polynomial& reversedOther);

/// Register X ← Σ c_j·w^(m+2(j−1)), j = 1 … s, with c_j the solution m[j][s+1]
/// of the solved system: degree n, cte 1, every other coefficient 0 … n zero.
void loadSolvedCoefficients(const LinearSystem& system, int n, int m, int s);

}  // namespace approx
