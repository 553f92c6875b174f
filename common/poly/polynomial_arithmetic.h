#pragma once
// The arithmetic of the register stack on values: each result starts as a copy
// of its first operand, so that it is bit for bit what the register operation
// leaves in X (coefficients beyond the degree included).

#include "common/poly/polynomial.h"

/// x·x.cte + y·y.cte, coefficient by coefficient; cte 1.
[[nodiscard]] Polynomial sum(const Polynomial& x, const Polynomial& y);
/// x·y, the terms summed in ascending powers of x, then of y; cte x.cte·y.cte.
[[nodiscard]] Polynomial product(const Polynomial& x, const Polynomial& y);
/// p′ with p's cte (of a constant: the zero constant).
[[nodiscard]] Polynomial derivative(const Polynomial& p);
/// p·w.
[[nodiscard]] Polynomial timesVariable(const Polynomial& p);

/// T_n and the two polynomials before it in T_i = 2w·T_(i−1) − T_(i−2), as
/// the register command leaves them in X, Y and Z (for n = 1, Y = T0; for
/// n ≤ 0 only T0).
struct ChebyshevRecursion {
    Polynomial last;            ///< T_n (T0 for n ≤ 0)
    Polynomial previous;        ///< T_(n−1), n ≥ 1
    Polynomial beforePrevious;  ///< T_(n−2), n ≥ 2
};
[[nodiscard]] ChebyshevRecursion chebyshevRecursion(int n);
