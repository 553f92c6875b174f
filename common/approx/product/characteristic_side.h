#pragma once
// One side of the characteristic function α·X(w)/Yr(w) held by its zeros
// (the product form):
//   A(w) = w^d · Π (u − a_i) / Π (1 − a_i),   u = w²,
// with 0 < a_1 ≤ … ≤ a_h < 1 on the anchors 0 and 1, so that A(1) = 1 as the
// coefficient form's normalization row asks. Its reversal is
// Ar(w) = wⁿ·A(1/w) = Π (1 − a_i·u)/Π (1 − a_i).

#include "common/approx/product/anchored_point.h"
#include "common/poly/polynomial.h"

#include <vector>

namespace approx {

struct FactoredSide {
    int originZeros = 0;              ///< d: zeros of A at w = 0
    std::vector<AnchoredPoint> zeros;  ///< a_i in u, ascending
};

/// The Chebyshev start w^(n−k)·T_k(w) (k = chebyshevOrder(n, m)) by its zeros
/// u = cos²((2i − 1)π/2k), i = 1 … (n − m)/2.
FactoredSide initialFactoredSide(int n, int m);

/// 1 − b·u = (1 − b) + b·(1 − u): a sum of two non-negative terms for b, u in [0, 1].
inline Real reversedFactor(const AnchoredPoint& b, const AnchoredPoint& u) {
    return complement(b) + b.value() * complement(u);
}

/// A(w)/w^d at u, without the normalization Π (1 − a_i).
Real zerosProduct(const FactoredSide& a, const AnchoredPoint& u);
/// Π (1 − a_i).
Real normalization(const FactoredSide& a);
/// Br(u) = Π (1 − b_j·u)/Π (1 − b_j): 1 at u = 1, positive on [0, 1].
Real reversedValue(const FactoredSide& b, const AnchoredPoint& u);
/// α·A(w)/Br(w) at u = w² in [0, 1].
Real sideValue(const FactoredSide& a, const FactoredSide& b, Real alpha, const AnchoredPoint& u);

/// A in the coefficient form of degree n with cte 1, as the classical
/// iteration holds it (coefficients alternate in sign; each is a sum of terms
/// of one sign, so the expansion itself loses nothing).
Polynomial expandedPolynomial(const FactoredSide& a, int n);

}  // namespace approx
