/*
 * Range checks that turn one number into a refusal text, in Portuguese, or an empty string. They
 * keep no state, so callers may run them in any order.
 */
#include "common/poly/toolbox_limits.h"

#include "common/console/number_text.h"

#include <cmath>

std::string toleranceProblem(Real t) {
    // Negated so that a NaN, which fails the comparison, is refused as well.
    if (!(t > 0)) return "Tolerância deve ser positiva";
    return {};
}

std::string relativeToleranceProblem(Real t) {
    if (!(t > 0) || !(t < 1)) return "Tolerância relativa deve ficar entre 0 e 1";
    return {};
}

std::string derivativeToleranceProblem(Real t) {
    if (!(t > 0) || !(t < 1)) return "Tolerância p/derivadas deve ficar entre 0 e 1";
    return {};
}

std::string initialApproximationProblem(Real v) {
    // The limit itself is accepted, with either sign.
    if (std::fabs(v) > largestFrequency)
        return "Aproximaçäo inicial: máximo " + formatCompact(largestFrequency) + " em módulo";
    return {};
}

std::string factorCoefficientProblem(Real c) {
    if (std::fabs(c) > largestFactorCoefficient)
        return "Aproximaçäo: máximo " + formatCompact(largestFactorCoefficient) + " em módulo";
    return {};
}
