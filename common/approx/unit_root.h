#pragma once
// The root of a function of u in a bracket of the unit interval, searched in
// the variable that keeps it precise: u itself in the lower half, its
// complement 1 − u in the upper half.

#include "common/approx/unit_point.h"
#include "common/numeric/bracketed_root.h"

#include <functional>
#include <optional>

namespace approx {

/// fun(u) with its derivative d/du; positive just above lo, negative just below hi.
using UnitFunction = std::function<numeric::FunctionValue(const UnitPoint& u)>;

std::optional<UnitPoint> unitRoot(const UnitFunction& fun, const UnitPoint& lo, const UnitPoint& hi, Real start);

}  // namespace approx
