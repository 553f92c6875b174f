#pragma once
// A point of the frequency axis, in u = w², held as an anchor and its offset
// from there: the one point type of the product form.
//
// The zeros and extrema of a sharp characteristic function crowd towards a
// few points: those of a lowpass towards u = 1 (within 1E-11 at order 21),
// those of a multiband function towards its band edges (within 1E-16 on the
// way to a sharp design). As plain reals their distances to those points and
// to each other would keep few digits or none. Held on the nearest of them,
// points differ by their offsets exactly where they are close:
//   - a lowpass's points lie in [0, 1] on the anchors 0 and 1 (on 1 from
//     u = 1/2 on), so that the offset from 1 is minus the complement 1 − u;
//   - a band's points lie on its edges.

#include "common/numeric/real.h"

namespace approx {

struct AnchoredPoint {
    Real anchor = 0;  ///< 0, 1 or a band edge, in u
    Real offset = 0;  ///< u − anchor

    Real value() const { return anchor + offset; }
    /// The point u held on the anchor given.
    static AnchoredPoint on(Real anchor, Real u) { return {anchor, u - anchor}; }
};

/// u in [0, 1] on the nearer of the anchors 0 and 1 (1 from u = 1/2 on, where u − 1 is exact).
inline AnchoredPoint unitPoint(Real u) { return u >= 0.5L ? AnchoredPoint{1, u - 1} : AnchoredPoint{0, u}; }
/// The point of [0, 1] with complement c = 1 − u, on the nearer anchor likewise.
inline AnchoredPoint unitPointFromComplement(Real c) { return c <= 0.5L ? AnchoredPoint{1, -c} : AnchoredPoint{0, 1 - c}; }
/// The point of [0, 1] whose u and 1 − u were each computed in their own right
/// (a closed form's): on the nearer anchor, each where it is the exact one.
inline AnchoredPoint unitPoint(Real u, Real c) { return u >= 0.5L ? AnchoredPoint{1, -c} : AnchoredPoint{0, u}; }
/// 1 − u: exact on the anchor 1.
inline Real complement(const AnchoredPoint& u) { return (1 - u.anchor) - u.offset; }

/// a − b: the offsets' difference on one anchor; across two, the upper point
/// held on the lower anchor first (on the unit interval: its value), then the
/// offsets' difference there.
inline Real difference(const AnchoredPoint& a, const AnchoredPoint& b) {
    if (a.anchor == b.anchor) return a.offset - b.offset;
    if (a.anchor > b.anchor) return ((a.anchor - b.anchor) + a.offset) - b.offset;
    return -(((b.anchor - a.anchor) + b.offset) - a.offset);
}

/// The order of points: a < b.
inline bool before(const AnchoredPoint& a, const AnchoredPoint& b) { return difference(a, b) < 0; }

}  // namespace approx
