/*
 * Reduces an order and alpha to the one period ratio ellipticSamples starts from, by two pair-real
 * means.
 */
#include "common/approx/closed_form/degree_equation.h"

#include "common/approx/closed_form/closed_form_design.h"
#include "common/approx/closed_form/elliptic_functions.h"

namespace approx {

using numeric::PairReal;

std::optional<PairReal> ellipticPeriodRatio(int n, Real alpha) {
    // Written as a negation so that a NaN alpha is refused too.
    if (n < 1 || !(alpha > 1) || alpha > largestClosedFormAlpha) return std::nullopt;
    // K′(k1)/K(k1) = AGM(1, k1′)/AGM(1, k1) for the modulus k1 = 1/L.
    const PairReal k1 = PairReal(1) / (PairReal(alpha) * PairReal(alpha));
    // Factored because squaring k1 first would round away digits of a small 1 − k1, as alpha nears
    // 1.
    const PairReal k1Complement = sqrt((PairReal(1) - k1) * (PairReal(1) + k1));
    return arithmeticGeometricMean<PairReal>(1, k1Complement) / (arithmeticGeometricMean<PairReal>(1, k1) * PairReal(n));
}

}  // namespace approx
