#pragma once
// Closed-form Chebyshev, inverse Chebyshev and Butterworth characteristic
// functions at 50 digits, in the optimizer's normalization (X(1) = Yr(1) = 1,
// y(1) = α), in the form of the elliptic reference: zeros of X and Y in u = w²,
// the passband edge and the extremum frequencies in w.
//   Chebyshev (Y = wⁿ): y = T_n(w/w0), T_n(1/w0) = α: zeros of X at
//     w0·cos((2i − 1)π/2n), extrema at w0·cos(iπ/n) in 0 ≤ w < w0, edge w0.
//   Inverse Chebyshev (X = wⁿ): α·Y the same polynomial: y = α²/T_n(1/(w·w0)),
//     edge where T_n(1/(w·w0)) = α².
//   Butterworth (X = Y = wⁿ): y = α·wⁿ, edge α^(−1/n).

#include "testing/elliptic_reference.h"

namespace testing_support {

namespace classical_detail {

inline Wide chebyshevScale(int n, const Wide& alpha) {
    using boost::multiprecision::acosh;
    using boost::multiprecision::cosh;
    return 1 / cosh(acosh(alpha) / n);
}

/// cos(r·π/2n)·w0 for r = first, first + 2, … below n, as u = w² (zeros) or w (extrema), ascending.
inline std::vector<Wide> chebyshevPoints(int n, const Wide& w0, int first, bool squared) {
    using boost::multiprecision::cos;
    std::vector<Wide> points;
    for (int r = first; r <= n; r += 2) {
        if (squared && r == n) continue;  // the zero at the origin
        const Wide w = r == n ? Wide(0) : w0 * cos(boost::math::constants::pi<Wide>() * r / (2 * n));
        points.push_back(squared ? w * w : w);
    }
    std::sort(points.begin(), points.end());
    return points;
}

}  // namespace classical_detail

inline EllipticDesign chebyshevReference(int n, Real alpha) {
    using namespace classical_detail;
    const Wide w0 = chebyshevScale(n, Wide(alpha));
    EllipticDesign design;
    design.xZeros = chebyshevPoints(n, w0, 1, true);
    design.xExtrema = chebyshevPoints(n, w0, 2, false);
    design.passbandEdge = w0;
    return design;
}

inline EllipticDesign inverseChebyshevReference(int n, Real alpha) {
    using namespace classical_detail;
    const Wide a = alpha;
    const Wide w0 = chebyshevScale(n, a);
    EllipticDesign design;
    design.yZeros = chebyshevPoints(n, w0, 1, true);
    design.yExtrema = chebyshevPoints(n, w0, 2, false);
    design.passbandEdge = chebyshevScale(n, a * a) / w0;
    return design;
}

inline EllipticDesign butterworthReference(int n, Real alpha) {
    EllipticDesign design;
    design.passbandEdge = boost::multiprecision::pow(Wide(alpha), Wide(-1) / n);
    return design;
}

}  // namespace testing_support
