#include "common/approx/closed_form/degree_equation.h"

#include "common/approx/closed_form/closed_form_design.h"

#include <cmath>
#include <numbers>

namespace approx {

namespace {

using numeric::PairReal;

// The AGM converges quadratically: once its two means agree to 1E-20 the
// next mean is the limit to 1E-41, beyond the pair real's 38 digits.
constexpr Real meansAgree = 1e-20L;
// Enough for moduli down to 1E-4900 (about 14 steps) and more.
constexpr int largestMeanSteps = 64;

PairReal arithmeticGeometricMean(PairReal a, PairReal b) {
    for (int step = 0; step < largestMeanSteps; ++step) {
        if (fabs(a - b).high() <= meansAgree * a.high()) break;
        const PairReal mean = (a + b) * PairReal(0.5L);
        b = sqrt(a * b);
        a = mean;
    }
    return (a + b) * PairReal(0.5L);
}

}  // namespace

PairReal pairPi() {
    // The 80-bit π and what it leaves of π.
    return PairReal(std::numbers::pi_v<Real>) + PairReal(-5.016557612668332023557327e-20L);
}

std::optional<PairReal> ellipticPeriodRatio(int n, Real alpha) {
    if (n < 1 || !(alpha > 1) || alpha > largestClosedFormAlpha) return std::nullopt;
    // K′(k1)/K(k1) = AGM(1, k1′)/AGM(1, k1) for the modulus k1 = 1/L.
    const PairReal k1 = PairReal(1) / (PairReal(alpha) * PairReal(alpha));
    const PairReal k1Complement = sqrt((PairReal(1) - k1) * (PairReal(1) + k1));
    return arithmeticGeometricMean(1, k1Complement) / (arithmeticGeometricMean(1, k1) * PairReal(n));
}

}  // namespace approx
