// The limits of typed values at their edges: each case is the last value taken
// or the first refused, with the reason a refusal shows.

#include "common/approx/input_limits.h"

#include "common/approx/approximation_order.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

using approx::Side;

// One row of a table. The check has already run when the row is built, so all checks of a list are
// evaluated before the first comparison.
struct LimitCase {
    const char* what;
    std::string problem;   // what the check said
    const char* expected;  // "" when the value is taken
};

// Compares whole texts, so a change of wording, accent or source encoding in a message fails here
// too. EXPECT_EQ does not stop the test: the remaining rows are still compared, and the row's name
// tells which one failed.
void expectCases(std::initializer_list<LimitCase> cases) {
    for (const LimitCase& c : cases) EXPECT_EQ(c.problem, c.expected) << c.what;
}

// The rows for targets need both limits at once: the magnitude of t, and the attenuation t gives
// together with ε and α. Each refusal text shows which of the two was hit.
TEST(InputLimits, AttenuationsTargetsAndTheirEdges) {
    const auto exponent = approx::DecibelExponent::timesOneTenth;
    // ε = √(10^(a/10) − 1), about 0.509 for 1 dB. An X target of 1E+2450 then gives |K| ≈
    // 5.09E+2449, about 48994 dB, just inside the limit.
    const Real epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);                        // 1 dB
    // Built so that α²·ε = √(10⁴ − 1) ≈ 100 whatever ε is; a Y target t therefore gives |K| ≈
    // 100/|t|.
    const Real alpha = std::sqrt(std::sqrt(std::pow(10.0L, 4.0L) - 1) / epsilon);  // 40 dB
    // With this ε the same X target of 1E+2450 gives |K| ≈ 9.95E+2450, about 49020 dB. The
    // magnitude is still allowed, so only the attenuation check can refuse it.
    const Real loudEpsilon = std::sqrt(std::pow(10.0L, 2.0L) - 1);                  // 20 dB: ε ≈ 9.95
    const char* tooLoud = "Atenuaçäo no extremo passaria de 49000 dB";
    // The magnitude is checked first, so X 1E+4000 gets this text although its attenuation is over
    // the limit as well. Y 1E+2451 would give hardly any attenuation and is refused for its
    // magnitude alone.
    const char* tooLarge = "Valor do extremo: máximo 1E+2450 em módulo";
    // Dereferenced unchecked, so the pair 1 and 49000 dB must have an ε and α. A Y target of −1
    // gives back 49000 dB within the rounding allowance, while 0.99 adds 20·log10(1/0.99) ≈ 0.087
    // dB, far more than that allowance.
    const approx::EpsilonAlpha loudest = *approx::epsilonAlpha(1, 49000, exponent);  // Amin at the limit
    expectCases({
        {"amax 0", approx::attenuationProblem(0, exponent), "A atenuaçäo deve ser maior que 0"},
        {"49000 dB", approx::attenuationProblem(49000, exponent), ""},
        {"49001 dB", approx::attenuationProblem(49001, exponent), "A atenuaçäo deve ser no máximo 49000 dB"},
        {"1E-30 dB", approx::attenuationProblem(1e-30L, exponent), "Atenuaçäo pequena demais"},
        {"X 1E+2450 at 1 dB", approx::extremumTargetProblem(Side::x, -1e2450L, epsilon, alpha), ""},
        {"X 1.1E+2450", approx::extremumTargetProblem(Side::x, 1.1e2450L, epsilon, alpha), tooLarge},
        {"X 1E+4000", approx::extremumTargetProblem(Side::x, 1e4000L, epsilon, alpha), tooLarge},
        {"X 1E+2450 at 20 dB", approx::extremumTargetProblem(Side::x, 1e2450L, loudEpsilon, alpha), tooLoud},
        {"X tiny", approx::extremumTargetProblem(Side::x, 1e-4000L, epsilon, alpha), ""},
        {"Y 0: a transmission zero", approx::extremumTargetProblem(Side::y, 0, epsilon, alpha), ""},
        // |K| = α²·ε/|t| with α²·ε ≈ 100: 48980 dB is taken, 49020 dB is not
        {"Y 1E-2447", approx::extremumTargetProblem(Side::y, 1e-2447L, epsilon, alpha), ""},
        {"Y 1E-2449", approx::extremumTargetProblem(Side::y, -1e-2449L, epsilon, alpha), tooLoud},
        {"Y 1E+2451", approx::extremumTargetProblem(Side::y, 1e2451L, epsilon, alpha), tooLarge},
        // the default target at Amin = 49000 dB is that attenuation, to a few units in the last place
        {"Y -1 at 49000 dB", approx::extremumTargetProblem(Side::y, -1, loudest.epsilon, loudest.alpha), ""},
        {"Y 0.99 at 49000 dB", approx::extremumTargetProblem(Side::y, 0.99L, loudest.epsilon, loudest.alpha), tooLoud},
    });
}

// The argument order matters: parity and count are checked for the first side only, and the second
// side's zeros enter the degree. For order 22 that degree is 43 − 4 = 39 with 4 zeros on the other
// side, but 43 − 2 = 41 with 2, over the limit of 40.
TEST(InputLimits, OrdersAndZeros) {
    // The two wordings differ so that a message naming the wrong side would fail the comparison.
    const approx::SideZeros none{0, "na origem"}, one{1, "no infinito"}, two{2, "na origem"}, four{4, "no infinito"};
    expectCases({
        {"order 0", approx::orderProblem(0), "Ordem mínima: 1"},
        {"order 40", approx::orderProblem(40), ""},
        {"order 41", approx::orderProblem(41), "Ordem máxima: 40"},
        {"zeros −1", approx::zeroCountProblem(-1), "O número de zeros näo pode ser negativo"},
        {"more zeros than the order", approx::orderWithZerosProblem(1, two, none), "Mais zeros na origem que a ordem"},
        {"odd difference", approx::orderWithZerosProblem(6, one, none), "Ordem e zeros no infinito: paridades diferentes"},
        // 2n − 1 − min(zeros) ≤ 40 with n of the zeros' parity
        {"21 with 1 and 1", approx::orderWithZerosProblem(21, {1, "na origem"}, one), ""},
        {"20 with 0 and 0", approx::orderWithZerosProblem(20, none, none), ""},
        {"22 with 0 and 0", approx::orderWithZerosProblem(22, none, none), "Ordem máxima com estes zeros: 20"},
        {"22 with 2 and 4, as one side", approx::orderWithZerosProblem(22, two, four), ""},
        {"22 with 2 and 4, as the other", approx::orderWithZerosProblem(22, four, two), "Ordem máxima com estes zeros: 20"},
        {"22 with 4 and 4", approx::orderWithZerosProblem(22, {4, "na origem"}, four), ""},
        // 40 zeros at the origin with none at infinity: n ≥ 40 and n ≤ 20
        {"40 with 40 and 0", approx::orderWithZerosProblem(40, {40, "na origem"}, none),
         "Nenhuma ordem possível com estes zeros"},
    });
    // With 40 zeros on both sides the order can be neither below 40 nor above it, and 2·40 − 1 −
    // 40 = 39 fits.
    EXPECT_EQ(approx::largestOrder(40, 40), 40);
    // The smaller count decides: 2·21 − 1 − 1 = 40 just fits, and the next odd order, 23, would
    // need 44.
    EXPECT_EQ(approx::largestOrder(1, 3), 21);
    // An order would have to be even for one side and odd for the other. The 0 means that there is
    // none, which orderWithZerosProblem turns into its "Nenhuma ordem possível" text.
    EXPECT_EQ(approx::largestOrder(0, 1), 0);  // parities differ
}

// The intervals differ in their ends: a tolerance is open at 0, so even the smallest subnormal is
// taken; a relative tolerance is open at both 0 and 1; starts, decimals and indices include their
// limits. The start of −1E+60 shows that its limit applies to the magnitude.
TEST(InputLimits, TolerancesStartsAndDecimals) {
    expectCases({
        {"tolerance 0", approx::toleranceProblem(0), "Tolerância deve ser positiva"},
        {"tolerance −1E-13", approx::toleranceProblem(-1e-13L), "Tolerância deve ser positiva"},
        {"tolerance the smallest real", approx::toleranceProblem(LDBL_TRUE_MIN), ""},
        {"relative 0", approx::relativeToleranceProblem(0), "Tolerância relativa deve ficar entre 0 e 1"},
        {"relative 1", approx::relativeToleranceProblem(1), "Tolerância relativa deve ficar entre 0 e 1"},
        {"relative 0.5", approx::relativeToleranceProblem(0.5L), ""},
        {"start 1E+60", approx::initialApproximationProblem(-1e60L), ""},
        {"start 1.1E+60", approx::initialApproximationProblem(1.1e60L), "Aproximaçäo inicial: máximo 1E+60 em módulo"},
        {"decimals −1", approx::decimalsProblem(-1), "Decimais: de 0 a 4952"},
        {"decimals 0", approx::decimalsProblem(0), ""},
        {"decimals 4952", approx::decimalsProblem(4952), ""},
        {"decimals 4953", approx::decimalsProblem(4953), "Decimais: de 0 a 4952"},
        {"index 0 of 3", approx::indexProblem(0, 3), "Indice: de 1 a 3"},
        {"index 3 of 3", approx::indexProblem(3, 3), ""},
    });
}

}  // namespace
