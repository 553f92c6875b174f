#pragma once
// An equiripple characteristic function y(w) = α·X(w)/Yr(w) in closed form, as
// the optimization holds it: X and Y by their zeros in u = w² (X(1) = Yr(1) = 1,
// so y(1) = α), the extremum frequencies of y in 0 ≤ w < 1 (the X side) and of
// α·Y/Xr = α²/y(1/w) there (the Y side), where the targets ±1 are met, and the
// passband edge, where |y| = 1 for the last time below w = 1. Every point is
// held as the product form holds its own (anchored_point.h): on the nearer of
// the anchors 0 and 1, its complement 1 − u exact from u = 1/2 on.

#include "common/approx/product/anchored_point.h"

#include <vector>

namespace approx {

/// The largest α the closed forms take, so that α² stays finite; the
/// attenuations a specification takes give α below 1E1240.
inline constexpr Real largestClosedFormAlpha = 1e2000L;

enum class ClosedFormFamily {
    butterworth,       ///< every zero of X and of Y at the origin: y = α·wⁿ
    chebyshev,         ///< Y = wⁿ: y = α·X, X a scaled Chebyshev polynomial
    inverseChebyshev,  ///< X = wⁿ: α·Y a scaled Chebyshev polynomial
    cauer,             ///< the elliptic rational function and its Möbius images
};

/// How the Cauer points are summed: in 80 bits (a few microseconds, up to 7
/// units of the last place), or on a 30-digit real and rounded once (10 to
/// 35 microseconds).
enum class ClosedFormPrecision { eightyBits, wide };

struct ClosedFormDesign {
    ClosedFormFamily family = ClosedFormFamily::cauer;
    std::vector<AnchoredPoint> xZeros, yZeros;      ///< in u, ascending, in (0, 1)
    std::vector<AnchoredPoint> xExtrema, yExtrema;  ///< in u, ascending, in [0, 1); w = √u
    AnchoredPoint passbandEdge;                     ///< u = wp²
};

}  // namespace approx
