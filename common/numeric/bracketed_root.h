#pragma once
// The root of a function with one sign change in an interval: Newton's steps,
// replaced by bisection whenever a step would leave the bracket that the signs
// seen so far have narrowed.

#include "common/numeric/floating_point_traps.h"
#include "common/numeric/real.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace numeric {

template <class T>
struct BasicFunctionValue {
    T f = 0;
    T derivative = 0;
};

using FunctionValue = BasicFunctionValue<Real>;

namespace bracketed {

// Bisection alone halves a unit bracket to 80-bit resolution in about 64
// steps, to 100 digits in about 330.
inline constexpr int iterationLimit = 800;
// A start this close (as a fraction of the bracket) to an end sits on the pole
// of the function there: its Newton step passes the small-step test at once.
inline constexpr Real startMargin = 1e-3L;

template <class T>
T resolutionAt(const T& x) {
    using std::fabs;
    return 2 * std::numeric_limits<T>::epsilon() * fabs(x);
}

}  // namespace bracketed

/// The root in (lo, hi) of fun, which is positive just above lo when
/// positiveAtLo (negative otherwise) and of the other sign just below hi;
/// start is used when it lies well inside the bracket. Settled when a step or
/// the bracket falls to a few units in the last place; nothing when it does not
/// settle within the iteration limit.
template <class T>
std::optional<T> bracketedRoot(const std::function<BasicFunctionValue<T>(const T&)>& fun, T lo, T hi,
                               const T& start, bool positiveAtLo) {
    using std::fabs;
    using std::isfinite;
    using std::isnan;
    // Poles and overflows near the bracket ends are expected: they steer to bisection.
    FloatingPointTrapsSuspended quiet;
    const T margin = T(bracketed::startMargin) * (hi - lo);
    T x = (lo + margin < start && start < hi - margin) ? start : T(lo + (hi - lo) / 2);
    if (hi - lo <= bracketed::resolutionAt(x)) return x;
    for (int iteration = 0; iteration < bracketed::iterationLimit; ++iteration) {
        const BasicFunctionValue<T> v = fun(x);
        if (v.f == 0) return x;
        if (isnan(v.f)) return std::nullopt;
        if ((v.f > 0) == positiveAtLo) {
            lo = x;
        } else {
            hi = x;
        }
        T next = x - v.f / v.derivative;
        const T resolution = bracketed::resolutionAt(x);
        // A step below the resolution has settled, even where it rounds back
        // onto x, which the signs have just made an end of the bracket: taken
        // for a step out of it, it would restart the search by bisection.
        if (isfinite(next) && fabs(next - x) <= resolution) return next;
        if (!isfinite(next) || !(lo < next && next < hi)) next = lo + (hi - lo) / 2;
        if (fabs(next - x) <= resolution || hi - lo <= resolution) return next;
        x = next;
    }
    return std::nullopt;
}

}  // namespace numeric
