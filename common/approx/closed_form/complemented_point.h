#pragma once
// A point of the unit interval together with its distance to 1, each computed
// in its own right: the zeros and extrema of a sharp design lie within 1E-11 of
// u = 1, where 1 − u formed by a subtraction would keep only a few digits.

#include "common/numeric/real.h"

#include <cmath>

namespace approx {

struct ComplementedPoint {
    Real value = 0;       ///< u
    Real complement = 1;  ///< 1 − u

    /// w = √u of a point in u = w².
    Real frequency() const { return std::sqrt(value); }
};

/// a − b, from the complements where both points lie in the upper half (there
/// they are the exact ones).
inline Real difference(const ComplementedPoint& a, const ComplementedPoint& b) {
    return a.value >= 0.5L && b.value >= 0.5L ? b.complement - a.complement : a.value - b.value;
}

}  // namespace approx
