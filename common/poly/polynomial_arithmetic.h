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
