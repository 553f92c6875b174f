#pragma once
// The root of a function of u in a bracket, searched in the variable that
// keeps it precise: its distance from the anchor it lies nearest to.

#include "common/approx/product/anchored_point.h"
#include "common/numeric/bracketed_root.h"

#include <functional>
#include <optional>

namespace approx {

/// fun(u) with its derivative d/du.
using AnchoredFunction = std::function<numeric::FunctionValue(const AnchoredPoint& u)>;

/// The root of fun in (lo, hi), positive just above lo when positiveAtLo (of
/// the other sign just below hi); start, when inside, is the first estimate.
/// Where lo and hi hang on two anchors, the part of the bracket below the
/// middle of the anchors is searched on the lower one, the rest on the upper
/// one (on the unit interval: below u = 1/2 in u, from there in 1 − u), so
/// that every root comes out on the anchor it lies nearer to. Nothing when
/// the search does not settle.
std::optional<AnchoredPoint> anchoredRoot(const AnchoredFunction& fun, const AnchoredPoint& lo, const AnchoredPoint& hi,
                                          const AnchoredPoint& start, bool positiveAtLo);

}  // namespace approx
