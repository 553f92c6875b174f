#pragma once
// The root of a function with one sign change in an interval: Newton's steps,
// replaced by bisection whenever a step would leave the bracket that the signs
// seen so far have narrowed.

#include "common/console/real.h"

#include <functional>
#include <optional>

namespace approx {

struct FunctionValue {
    Real f = 0;
    Real derivative = 0;
};

/// The root in (lo, hi) of fun, which is positive just above lo when
/// positiveAtLo (negative otherwise) and of the other sign just below hi;
/// start is used when it lies well inside the bracket. Settled when a step or
/// the bracket falls to a few units in the last place; nothing when it does not
/// settle within the iteration limit.
std::optional<Real> bracketedRoot(const std::function<FunctionValue(Real)>& fun, Real lo, Real hi, Real start,
                                  bool positiveAtLo);

}  // namespace approx
