#include "common/approx/bracketed_root.h"

#include "common/console/console.h"

#include <cmath>
#include <limits>

namespace approx {

namespace {

// Bisection alone halves a unit bracket to 80-bit resolution in about 64 steps.
constexpr int iterationLimit = 400;
// A start this close (as a fraction of the bracket) to an end sits on the pole
// of the function there: its Newton step passes the small-step test at once.
constexpr Real startMargin = 1e-3L;
constexpr Real epsilon = std::numeric_limits<Real>::epsilon();

Real resolutionAt(Real x) { return 2 * epsilon * std::fabs(x); }

bool settledAt(Real step, Real lo, Real hi, Real x) {
    return std::fabs(step) <= resolutionAt(x) || hi - lo <= resolutionAt(x);
}

}  // namespace

std::optional<Real> bracketedRoot(const std::function<FunctionValue(Real)>& fun, Real lo, Real hi, Real start,
                                  bool positiveAtLo) {
    // Poles and overflows near the bracket ends are expected: they steer to bisection.
    FloatingPointTrapsSuspended quiet;
    const Real margin = startMargin * (hi - lo);
    Real x = (lo + margin < start && start < hi - margin) ? start : lo + (hi - lo) / 2;
    if (hi - lo <= resolutionAt(x)) return x;
    for (int iteration = 0; iteration < iterationLimit; ++iteration) {
        const FunctionValue v = fun(x);
        if (v.f == 0) return x;
        if (std::isnan(v.f)) return std::nullopt;
        if ((v.f > 0) == positiveAtLo) {
            lo = x;
        } else {
            hi = x;
        }
        Real next = x - v.f / v.derivative;
        if (!std::isfinite(next) || !(lo < next && next < hi)) next = lo + (hi - lo) / 2;
        if (settledAt(next - x, lo, hi, x)) return next;
        x = next;
    }
    return std::nullopt;
}

}  // namespace approx
