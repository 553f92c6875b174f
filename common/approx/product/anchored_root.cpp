#include "common/approx/anchored_point.h"

namespace approx {

namespace {

std::optional<AnchoredPoint> rootOnAnchor(const AnchoredFunction& fun, Real anchor, Real lo, Real hi,
                                          const AnchoredPoint& start, bool positiveAtLo) {
    const std::function<numeric::FunctionValue(const Real&)> inOffset = [&](const Real& x) {
        return fun(AnchoredPoint{anchor, x});
    };
    const Real first = start.anchor == anchor ? start.offset : start.value() - anchor;
    const auto x = numeric::bracketedRoot<Real>(inOffset, lo, hi, first, positiveAtLo);
    if (!x) return std::nullopt;
    return AnchoredPoint{anchor, *x};
}

}  // namespace

std::optional<AnchoredPoint> anchoredRoot(const AnchoredFunction& fun, const AnchoredPoint& lo, const AnchoredPoint& hi,
                                          const AnchoredPoint& start, bool positiveAtLo) {
    if (lo.anchor == hi.anchor) return rootOnAnchor(fun, lo.anchor, lo.offset, hi.offset, start, positiveAtLo);
    // Two anchors: the sign halfway tells which half, and so which anchor, holds the root.
    const Real middle = lo.value() + difference(hi, lo) / 2;
    const AnchoredPoint half = AnchoredPoint::on(lo.anchor, middle);
    numeric::FunctionValue v;
    {
        FloatingPointTrapsSuspended quiet;
        v = fun(half);
    }
    if (v.f == 0) return half;
    if ((v.f > 0) == positiveAtLo) return rootOnAnchor(fun, hi.anchor, middle - hi.anchor, hi.offset, start, positiveAtLo);
    return rootOnAnchor(fun, lo.anchor, lo.offset, half.offset, start, positiveAtLo);
}

}  // namespace approx
