#pragma once
// A point of the unit interval held together with its distance to 1.
//
// The zeros and extrema of a sharp characteristic function crowd towards
// u = w² = 1 (within 1E-11 at order 21): as plain reals their distances to each
// other and to 1 would keep only a few digits. Holding the complement 1 − x of
// every point near 1 keeps those distances to full relative precision.

#include "common/numeric/real.h"

namespace approx {

struct UnitPoint {
    Real value = 0;       ///< x
    Real complement = 1;  ///< 1 − x, exact in its own right where x is near 1

    static UnitPoint fromValue(Real x) { return {x, 1 - x}; }
    static UnitPoint fromComplement(Real c) { return {1 - c, c}; }
    /// Whether the complement is the accurate one of the two (the upper half).
    bool nearOne() const { return value >= 0.5L; }
};

/// a − b, from the complements when both lie in the upper half.
inline Real difference(const UnitPoint& a, const UnitPoint& b) {
    return a.nearOne() && b.nearOne() ? b.complement - a.complement : a.value - b.value;
}

/// 1 − b·u = (1 − b) + b·(1 − u): a sum of two non-negative terms for b, u in [0, 1].
inline Real reversedFactor(const UnitPoint& b, const UnitPoint& u) { return b.complement + b.value * u.complement; }

}  // namespace approx
