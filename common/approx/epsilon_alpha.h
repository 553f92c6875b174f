#pragma once
// ε and α of a characteristic function from its attenuation limits:
// ε = √(10^(amax/10) − 1) sets the passband ripple, ε·α² = √(10^(amin/10) − 1)
// the stopband floor.

#include "common/numeric/real.h"

#include <optional>

namespace approx {

/// How a program forms the exponent a/10: by a division (tabelor) or as a
/// product 0.1·a (the approximation programs). In 80 bits the two differ in the
/// last bit for some a, and each program keeps its digits.
enum class DecibelExponent { divideByTen, timesOneTenth };

/// Beyond this 10^(a/10) leaves the range of the 80-bit real (about 49 320 dB).
inline constexpr Real largestAttenuation = 49000;

/// √(10^(a/10) − 1): the ratio |K| at attenuation a, without the range checks.
Real attenuationRatio(Real a, DecibelExponent exponent);

/// Whether an attenuation can give ε and α: a > 0, a ≤ 49000 dB, and
/// 10^(a/10) − 1 > 0 in 80 bits (a tiny attenuation rounds it to 0).
bool attenuationUsable(Real a, DecibelExponent exponent);

struct EpsilonAlpha {
    Real epsilon = 0;
    Real alpha = 0;
};

/// ε and α = √(√(10^(amin/10) − 1)/ε); nothing when either attenuation is not usable.
std::optional<EpsilonAlpha> epsilonAlpha(Real amax, Real amin, DecibelExponent exponent);

}  // namespace approx
