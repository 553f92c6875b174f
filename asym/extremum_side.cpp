#include "asym/extremum_side.h"

#include "common/poly/polynomial.h"

#include <cmath>

namespace asym {

namespace {

// Beyond this ratio 10·log10(1 + x²) and 20·log10(x) agree to far more digits
// than an 80-bit real holds, and the squares would overflow for tiny targets.
constexpr Real largeRatio = 1e100L;

Real attenuationOfRatio(Real x) {
    x = std::fabs(x);
    if (x > largeRatio) return 20 * std::log10(x);
    return 10 * std::log10(1 + x * x);
}

/// sqrt(10^(a/10) − 1): the ratio |K|/ε at attenuation a.
Real ratioOfAttenuation(Real a) { return std::sqrt(power(10, 0.1L * a) - 1); }

}  // namespace

Real extremumAttenuation(Side side, Real f, Real epsilon, Real alpha) {
    if (side == Side::x) return attenuationOfRatio(epsilon * f);
    if (f == 0) return infiniteAttenuation;
    const Real floor = alpha * alpha * epsilon;
    // α²·ε/f would overflow for a target far below the floor: take the logarithm apart.
    if (std::fabs(f) < floor / largeRatio) return 20 * (std::log10(floor) - std::log10(std::fabs(f)));
    return attenuationOfRatio(floor / f);
}

bool hasFiniteTarget(Side side, Real a) {
    return side == Side::x || a >= infiniteAttenuation || ratioOfAttenuation(a) != 0;
}

Real targetMagnitude(Side side, Real a, Real epsilon, Real alpha) {
    if (a >= infiniteAttenuation) return 0;
    const Real ratio = ratioOfAttenuation(a);
    if (side == Side::x) return ratio / epsilon;
    return alpha * alpha * epsilon / ratio;
}

}  // namespace asym
