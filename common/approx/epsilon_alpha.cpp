/*
 * Turns two limits in dB into ε and α, testing both first because the square roots and the
 * division by ε run unguarded.
 */
#include "common/approx/epsilon_alpha.h"

#include "common/poly/polynomial.h"

#include <cmath>

namespace approx {

namespace {

Real exponentOf(Real a, DecibelExponent exponent) {
    return exponent == DecibelExponent::divideByTen ? a / 10 : 0.1L * a;
}

}  // namespace

Real attenuationRatio(Real a, DecibelExponent exponent) { return std::sqrt(power(10, exponentOf(a, exponent)) - 1); }

bool attenuationUsable(Real a, DecibelExponent exponent) {
    return a > 0 && a <= largestAttenuation && power(10, exponentOf(a, exponent)) - 1 > 0;
}

std::optional<EpsilonAlpha> epsilonAlpha(Real amax, Real amin, DecibelExponent exponent) {
    if (!attenuationUsable(amax, exponent) || !attenuationUsable(amin, exponent)) return std::nullopt;
    EpsilonAlpha result;
    result.epsilon = attenuationRatio(amax, exponent);
    // The test on amax has already required the radicand of ε to be above 0, so this never divides
    // by 0.
    result.alpha = std::sqrt(attenuationRatio(amin, exponent) / result.epsilon);
    return result;
}

}  // namespace approx
