#pragma once
// A point of the frequency axis, in u = w², held as an anchor (a band edge, or
// 0) and its offset from there.
//
// The zeros and extrema of a multiband function crowd towards the band edges,
// and on the way to a sharp design far more than at its end (within 1E-16 of
// an edge where the design keeps 1E-7): as plain reals their distances to the
// edge and to each other would keep no digit. Points on one anchor differ by
// their offsets, exactly where they are close.

#include "common/numeric/bracketed_root.h"

#include <functional>
#include <optional>

namespace approx {

struct AnchoredPoint {
    Real anchor = 0;  ///< a band edge in u, or 0
    Real offset = 0;  ///< u − anchor

    Real value() const { return anchor + offset; }
    /// The point u held on the anchor given.
    static AnchoredPoint on(Real anchor, Real u) { return {anchor, u - anchor}; }
};

/// a − b, from the offsets alone when both hang on one anchor.
inline Real difference(const AnchoredPoint& a, const AnchoredPoint& b) {
    return a.anchor == b.anchor ? a.offset - b.offset : (a.anchor - b.anchor) + (a.offset - b.offset);
}

/// fun(u) with its derivative d/du.
using AnchoredFunction = std::function<numeric::FunctionValue(const AnchoredPoint& u)>;

/// The root of fun in (lo, hi), positive just above lo when positiveAtLo (of
/// the other sign just below hi), searched in the offset from the anchor of
/// the end it lies nearer to; start, when inside, is the first estimate.
/// Nothing when the search does not settle.
std::optional<AnchoredPoint> anchoredRoot(const AnchoredFunction& fun, const AnchoredPoint& lo, const AnchoredPoint& hi,
                                          const AnchoredPoint& start, bool positiveAtLo);

}  // namespace approx
