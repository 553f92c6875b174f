#include "common/approx/product/anchored_root.h"

#include "common/numeric/floating_point_traps.h"

#include <algorithm>

namespace approx {

namespace {

/// The offset of p from the anchor given.
Real offsetOn(const AnchoredPoint& p, Real anchor) { return p.anchor == anchor ? p.offset : p.value() - anchor; }

/// The root in offsets (lo, hi) from one anchor, searched in its distance from
/// the anchor: the offset itself above it, minus the offset below it (there
/// the bracket turns round and d/dx = −d/du).
std::optional<AnchoredPoint> rootOnAnchor(const AnchoredFunction& fun, Real anchor, Real lo, Real hi, Real start,
                                          bool positiveAtLo) {
    if (hi > 0) {
        const std::function<numeric::FunctionValue(const Real&)> inOffset = [&](const Real& x) {
            return fun(AnchoredPoint{anchor, x});
        };
        const auto x = numeric::bracketedRoot<Real>(inOffset, lo, hi, start, positiveAtLo);
        if (!x) return std::nullopt;
        return AnchoredPoint{anchor, *x};
    }
    const std::function<numeric::FunctionValue(const Real&)> inDistance = [&](const Real& d) {
        const numeric::FunctionValue v = fun(AnchoredPoint{anchor, -d});
        return numeric::FunctionValue{v.f, -v.derivative};
    };
    const auto d = numeric::bracketedRoot<Real>(inDistance, -hi, -lo, -start, !positiveAtLo);
    if (!d) return std::nullopt;
    return AnchoredPoint{anchor, -*d};
}

std::optional<AnchoredPoint> rootOn(const AnchoredFunction& fun, Real anchor, const AnchoredPoint& lo,
                                    const AnchoredPoint& hi, const AnchoredPoint& start, bool positiveAtLo) {
    return rootOnAnchor(fun, anchor, offsetOn(lo, anchor), offsetOn(hi, anchor), offsetOn(start, anchor), positiveAtLo);
}

}  // namespace

std::optional<AnchoredPoint> anchoredRoot(const AnchoredFunction& fun, const AnchoredPoint& lo, const AnchoredPoint& hi,
                                          const AnchoredPoint& start, bool positiveAtLo) {
    if (lo.anchor == hi.anchor) return rootOn(fun, lo.anchor, lo, hi, start, positiveAtLo);
    const Real lower = std::min(lo.anchor, hi.anchor), upper = std::max(lo.anchor, hi.anchor);
    const AnchoredPoint split = AnchoredPoint::on(upper, lower + (upper - lower) / 2);
    // A bracket that ends at the split (u = 1/2 itself, where an even order's
    // start has an extremum and the function a pole) or short of it lies on one side.
    if (!before(split, hi)) return rootOn(fun, lower, lo, hi, start, positiveAtLo);
    if (!before(lo, split)) return rootOn(fun, upper, lo, hi, start, positiveAtLo);
    // The sign at the split tells which part holds the root.
    numeric::FunctionValue v;
    {
        FloatingPointTrapsSuspended quiet;
        v = fun(split);
    }
    if (v.f == 0) return split;
    if ((v.f > 0) == positiveAtLo) return rootOn(fun, upper, split, hi, start, positiveAtLo);
    return rootOn(fun, lower, lo, split, start, positiveAtLo);
}

}  // namespace approx
