#pragma once
// A rational function X(w)/Y(w) held by its zeros in u = w², in groups:
//   X(w) = w^dx · Π s_g·Π (u − z)   over the numerator's groups,
//   Y(w) = w^dy · Π s_g·Π (u − z)   over the denominator's groups,
// each group a factor s·Π (w² − z) with its own constant s (a band of a
// multiband function, for instance). Evaluated from the zeros, the function
// keeps its digits where the expanded coefficients cancel.

#include "common/approx/product/anchored_point.h"
#include "common/approx/product/precise_point.h"
#include "common/numeric/bracketed_root.h"
#include "common/poly/polynomial.h"

#include <vector>

namespace approx {

struct ZeroGroup {
    bool numerator = true;        ///< a factor of X (else of Y)
    Real scale = 1;               ///< s
    std::vector<AnchoredPoint> zeros;  ///< z in u, ascending, each on its band's nearer edge
};

struct FactoredRatio {
    int numeratorOriginZeros = 0;     ///< dx
    int denominatorOriginZeros = 0;   ///< dy
    std::vector<ZeroGroup> groups;
};

/// s·Π (u − z).
Real groupValue(const ZeroGroup& group, const AnchoredPoint& u);

/// w^d · Π of the groups of one side at w (u = w²), leaving out group skip
/// (an index into groups; −1 leaves out none).
Real sideValue(const FactoredRatio& ratio, bool numerator, Real w, const AnchoredPoint& u, int skip = -1);

/// The degree in w of X (numerator) or Y.
int sideDegree(const FactoredRatio& ratio, bool numerator);

/// g(u) = d/du log|X/Y| = (dx − dy)/(2u) + Σ_X 1/(u − z) − Σ_Y 1/(u − z), with g′(u):
/// its zeros are the stationary points of X/Y in u.
numeric::FunctionValue logDerivative(const FactoredRatio& ratio, const AnchoredPoint& u);

/// u·g(u) as a function of v = 1/u, with its derivative in v: finite at v = 0,
/// where it is (deg X − deg Y)/2, so that the stationary points towards
/// w = ∞ are searched in a finite bracket.
numeric::FunctionValue logDerivativeAtInverse(const FactoredRatio& ratio, Real v);

/// One group as a polynomial in w on the wide real: the monic Π (w² − z),
/// its constant s.
BasicPolynomial<numeric::PreciseReal> preciseGroup(const ZeroGroup& group);

/// X (numerator) or Y on the wide real: w^d times the product of the monic
/// groups, its constant the product of their constants.
BasicPolynomial<numeric::PreciseReal> preciseSide(const FactoredRatio& ratio, bool numerator);

}  // namespace approx
