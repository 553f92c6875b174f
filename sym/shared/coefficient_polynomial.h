#pragma once
// The polynomial built from the solution of the extremum system.

#include "common/poly/linsolve.h"

namespace symshared {

/// Register X ← Σ c_j·w^(m+2(j−1)), j = 1 … s, with c_j the solution m[j][s+1]
/// of the solved system: degree n, cte 1, every other coefficient 0 … n zero.
void loadSolvedCoefficients(const LinearSystem& system, int n, int m, int s);

}  // namespace symshared
