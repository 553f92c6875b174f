#pragma once
// Gauss–Jordan elimination with partial pivoting, in place.

#include "common/numeric/real.h"

/// Augmented matrix, rows 1..20 and columns 1..21 (index 0 unused).
struct LinearSystem {
    Real m[21][22] = {};
};

/// Solves k equations: x_i ends in m[i][k+1]. Clears abortFlag first; on a pivot
/// below pivotTolerance writes the program's message (its profile's), sets
/// abortFlag and returns false.
[[nodiscard]] bool solveLinearSystem(LinearSystem& system, int k);
