#pragma once
// One side of the characteristic function held by its zeros (the product form):
//   A(w) = w^d · Π (u − a_i) / Π (1 − a_i),   u = w²,
// with 0 < a_1 ≤ … ≤ a_h < 1, so that A(1) = 1 as the coefficient form's
// normalization row asks. Its reversal is Ar(w) = wⁿ·A(1/w) = Π (1 − a_i·u)/Π (1 − a_i).

#include "common/approx/unit_point.h"
#include "common/poly/polynomial.h"

#include <vector>

namespace approx {

struct FactoredSide {
    int originZeros = 0;             ///< d: zeros of A at w = 0
    std::vector<UnitPoint> zeros;    ///< a_i in u, ascending
};

/// The described start w^(n−k)·T_k(w) (k = chebyshevOrder(n, m)) by its zeros
/// u = cos²((2i − 1)π/2k), i = 1 … (n − m)/2.
FactoredSide initialFactoredSide(int n, int m);

/// A(w)/w^d at u, without the normalization Π (1 − a_i).
Real zerosProduct(const FactoredSide& a, const UnitPoint& u);
/// Π (1 − a_i).
Real normalization(const FactoredSide& a);
/// Br(u) = Π (1 − b_j·u)/Π (1 − b_j): 1 at u = 1, positive on [0, 1].
Real reversedValue(const FactoredSide& b, const UnitPoint& u);
/// α·A(w)/Br(w) at u = w² in [0, 1].
Real sideValue(const FactoredSide& a, const FactoredSide& b, Real alpha, const UnitPoint& u);

/// A in the coefficient form of degree n with cte 1, as the described
/// optimization holds it (coefficients alternate in sign; each is a sum of
/// terms of one sign, so the expansion itself loses nothing).
Polynomial expandedPolynomial(const FactoredSide& a, int n);

}  // namespace approx
