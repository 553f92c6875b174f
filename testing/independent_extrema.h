#pragma once
// The extrema of a ratio of polynomials found without the program's
// extremum polynomial, root finder or sorting: the sign changes of
// p′·d − p·d′ evaluated directly on a grid, each refined by bisection on the
// 50-digit real. Tests check an optimized function at these, so that a solver
// that places its targets at the wrong frequencies cannot pass.

#include "common/poly/polynomial.h"
#include "testing/elliptic_reference.h"

#include <vector>

namespace testing_support {

/// p(x) and p′(x) with p's cte, by Horner's rule on the type T.
template <class T>
void valueAndSlope(const Polynomial& p, const T& x, T& value, T& slope) {
    value = 0;
    slope = 0;
    for (int i = p.degree; i >= 0; --i) {
        slope = slope * x + value;
        value = value * x + T(p.a[i]);
    }
    value *= T(p.cte);
    slope *= T(p.cte);
}

template <class T>
T stationaryNumerator(const Polynomial& p, const Polynomial& d, const T& x) {
    T pv, ps, dv, ds;
    valueAndSlope(p, x, pv, ps);
    valueAndSlope(d, x, dv, ds);
    return ps * dv - pv * ds;
}

/// The points of lo < w < hi where (p/d)′ changes sign, ascending.
inline std::vector<Wide> stationaryPoints(const Polynomial& p, const Polynomial& d, Real lo, Real hi,
                                          int grid = 20000) {
    std::vector<Wide> points;
    Real left = lo + (hi - lo) / grid / 2;
    Real fLeft = stationaryNumerator<Real>(p, d, left);
    for (int i = 1; i <= grid; ++i) {
        const Real right = i == grid ? hi - (hi - lo) / grid / 2 : lo + (hi - lo) * i / grid;
        const Real fRight = stationaryNumerator<Real>(p, d, right);
        if ((fLeft < 0) != (fRight < 0) && fLeft != 0) {
            Wide a = left, b = right;
            const bool aNegative = stationaryNumerator<Wide>(p, d, a) < 0;
            for (int k = 0; k < 120 && b - a > Wide(1e-40); ++k) {
                const Wide mid = (a + b) / 2;
                if ((stationaryNumerator<Wide>(p, d, mid) < 0) == aNegative) {
                    a = mid;
                } else {
                    b = mid;
                }
            }
            points.push_back((a + b) / 2);
        }
        left = right;
        fLeft = fRight;
    }
    return points;
}

/// p(x)/d(x) on the 50-digit real.
inline Wide ratioAt(const Polynomial& p, const Polynomial& d, const Wide& x) {
    Wide pv, ps, dv, ds;
    valueAndSlope(p, x, pv, ps);
    valueAndSlope(d, x, dv, ds);
    return pv / dv;
}

/// The reversal of p over its stated degree (Pr(w) = wⁿ·P(1/w)).
inline Polynomial reversed(Polynomial p) {
    reversePolynomial(p);
    return p;
}

}  // namespace testing_support

namespace testing_support {

/// The extrema in 0 ≤ w < 1 of p/d where p has m zeros at the origin: w = 0
/// first when m = 0 (p/d is even there), then the stationary points.
inline std::vector<Wide> extremaBelowOne(const Polynomial& p, const Polynomial& d, int m) {
    std::vector<Wide> extrema;
    if (m == 0) extrema.push_back(Wide(0));
    for (const Wide& w : stationaryPoints(p, d, 0, 1)) extrema.push_back(w);
    return extrema;
}

}  // namespace testing_support
