#include "common/approx/input_limits.h"

#include "common/approx/approximation_order.h"
#include "common/console/number_text.h"
#include "common/poly/polynomial.h"

#include <cfloat>
#include <cmath>

namespace approx {

// The first digit of the smallest normal real is at decimal place 4932
// (−LDBL_MIN_10_EXP + 1); its 21 significant digits end 20 places further.
static_assert(largestDecimals == -LDBL_MIN_10_EXP + LDBL_DECIMAL_DIG);

std::string attenuationProblem(Real a, DecibelExponent exponent) {
    // Written as a negation so that a NaN, for which each comparison is false, is refused too.
    if (!(a > 0)) return "A atenuaçäo deve ser maior que 0";
    if (a > largestAttenuation)
        return "A atenuaçäo deve ser no máximo " + formatFixed(largestAttenuation, 0, 0) + " dB";
    if (!attenuationUsable(a, exponent)) return "Atenuaçäo pequena demais";
    return {};
}

std::string attenuationLimitsProblem(Real amin, Real amax) {
    if (!(amin > amax)) return "A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax)";
    return {};
}

namespace {

/// The relative error of an attenuation worked out from ε, α and a target: a
/// target of ±1 at Amin = 49000 dB gives back 49000 dB to a few units in the
/// last place, above or below, and is a target the limits take.
constexpr Real attenuationRounding = 64 * LDBL_EPSILON;

}  // namespace

std::string extremumTargetProblem(Side side, Real t, Real epsilon, Real alpha) {
    if (std::fabs(t) > largestTargetMagnitude)
        return "Valor do extremo: máximo " + formatCompact(largestTargetMagnitude) + " em módulo";
    if (side == Side::y && t == 0) return {};
    if (extremumAttenuation(side, t, epsilon, alpha) > largestAttenuation * (1 + attenuationRounding))
        return "Atenuaçäo no extremo passaria de " + formatFixed(largestAttenuation, 0, 0) + " dB";
    return {};
}

std::string orderProblem(int n) {
    if (n < 1) return "Ordem mínima: 1";
    if (n > maxPolynomialDegree) return "Ordem máxima: " + std::to_string(maxPolynomialDegree);
    return {};
}

std::string zeroCountProblem(int zeros) {
    if (zeros < 0) return "O número de zeros näo pode ser negativo";
    return {};
}

std::string zerosFitOrderProblem(int n, SideZeros side) {
    const std::string where(side.where);
    if (side.zeros > n) return "Mais zeros " + where + " que a ordem";
    if ((n - side.zeros) % 2 != 0) return "Ordem e zeros " + where + ": paridades diferentes";
    return {};
}

std::string orderWithZerosProblem(int n, SideZeros side, SideZeros other) {
    if (std::string problem = zerosFitOrderProblem(n, side); !problem.empty()) return problem;
    if (orderValid(n, side.zeros) && extremumPolynomialFits(n, other.zeros)) return {};
    const int largest = largestOrder(side.zeros, other.zeros);
    if (largest == 0) return "Nenhuma ordem possível com estes zeros";
    return "Ordem máxima com estes zeros: " + std::to_string(largest);
}

std::string decimalsProblem(int decimals) {
    if (decimals < 0 || decimals > largestDecimals) return "Decimais: de 0 a " + std::to_string(largestDecimals);
    return {};
}

std::string indexProblem(int index, int last) {
    // With last = 0 no index passes.
    if (index < 1 || index > last) return "Indice: de 1 a " + std::to_string(last);
    return {};
}

}  // namespace approx
