#include "common/approx/extremum_attenuation.h"

#include "common/approx/epsilon_alpha.h"

#include <cmath>

namespace approx {

namespace {

// Decades of |K|/ε above which 10·log10(1 + k²) is taken as 20·log10|k|: the
// square of such a ratio (and, for a tiny Y target, the ratio itself) would
// overflow the 80-bit real, and the 1 is thousands of decades below rounding.
constexpr Real hugeRatioDecades = 2000;

/// 10·log10(1 + (a·b)²), or with b inverted when invert is set, for a > 0.
Real attenuationOfProduct(Real a, Real b, bool invert) {
    const Real decades = invert ? std::log10(a) - std::log10(std::fabs(b)) : std::log10(a) + std::log10(std::fabs(b));
    if (decades > hugeRatioDecades) return 20 * decades;
    const Real k = invert ? a / b : a * b;
    return 10 * std::log10(1 + k * k);
}

Real ratioOfAttenuation(Real a) { return attenuationRatio(a, DecibelExponent::timesOneTenth); }

}  // namespace

Real extremumAttenuation(Side side, Real t, Real epsilon, Real alpha) {
    if (side == Side::x) {
        if (t == 0) return 0;
        return attenuationOfProduct(epsilon, t, false);
    }
    if (t == 0) return infiniteAttenuation;
    return attenuationOfProduct(alpha * alpha * epsilon, t, true);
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

}  // namespace approx
