// A design held by its zeros gives, where its coefficients still carry it, what
// the coefficient form's commands give: the roots of X(w) and Yr(w), F(s) and
// P(s), the passband edge and the scaled registers.

#include "common/shell/held_design.h"

#include "common/approx/characteristic_polynomials.h"
#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/console/scripted_console.h"
#include "common/poly/normalize.h"
#include "common/poly/roots.h"
#include "common/shell/approximation_program.h"
#include "common/shell/register_commands.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// n becomes the order of the held design; n with px and n with py give the numbers of extremum
// targets for X and for Y.
struct Case {
    int n, px, py;
};

// Every test starts from a converged design whose zeros and registers describe the same function,
// so the two routes can be compared directly.
class HeldDesign : public ::testing::TestWithParam<Case> {
protected:
    // The toolbox is reset before the profile is put in force, and the registers are loaded last
    // because they need the design, its order and α.
    void SetUp() override {
        resetToolbox();
        ToolboxProfile profile;
        // scaleHeldFrequency takes its texts from the profile, and one of the tests looks for them
        // in the output.
        profile.normalization = shell::approximationNormalizationTexts;
        scope.emplace(profile);
        const Case c = GetParam();
        const auto ea = approx::epsilonAlpha(1, 50, approx::DecibelExponent::timesOneTenth);
        epsilon = ea->epsilon;
        approx::DesignSpecification spec{c.n, c.px, c.py, ea->alpha, {}, {}};
        approx::setDefaultExtremumTargets(approx::extremumCount(c.n, c.px), spec.xTargets);
        approx::setDefaultExtremumTargets(approx::extremumCount(c.n, c.py), spec.yTargets);
        held.design = approx::initialFactoredState(c.n, c.px, c.py);
        approx::FactoredSettings settings;
        // This tolerance does not limit the comparisons below, some of which are tighter: both
        // sides start from the same zeros, wherever the optimization settled.
        settings.settle = {1e-12L, approx::SettleComparison::moveNotAboveTolerance, {"δ"}};
        // A fatal failure in SetUp keeps the test body from running on an unfinished design.
        ASSERT_EQ(approx::optimizeFactored(spec, held.design, settings).end, approx::FactoredEnd::converged);
        held.order = c.n;
        held.alpha = ea->alpha;
        shell::loadHeldRegisters(held);
    }

    /// The root list's first count entries, sorted.
    static std::vector<std::pair<Real, Real>> roots(int count) {
        std::vector<std::pair<Real, Real>> r;
        // The root list counts from 1. Sorting removes the difference between the order of the
        // held listing and the order in which the root finder delivers.
        for (int i = 1; i <= count; ++i) r.emplace_back(rootList.re[i], rootList.im[i]);
        std::sort(r.begin(), r.end());
        return r;
    }

    // The constants are compared by ratio; the coefficients with a tolerance that is absolute near
    // zero and grows with their size: 1e-14 becomes 1e-12 at a coefficient of 99. A tolerance of 0
    // asks for equal values.
    static void expectClose(const Polynomial& a, const Polynomial& b, Real tolerance) {
        ASSERT_EQ(a.degree, b.degree);
        EXPECT_REAL_NEAR(a.cte / b.cte, 1, tolerance);
        for (int i = 0; i <= a.degree; ++i) EXPECT_REAL_NEAR(a.a[i], b.a[i], tolerance * (1 + std::fabs(b.a[i]))) << i;
    }

    // Optional because the profile is completed only in SetUp.
    std::optional<ProgramScope> scope;
    ScriptedConsole console{std::string(8, '\r')};
    shell::HeldDesign held;
    Real epsilon = 0;
};

TEST_P(HeldDesign, RootsAreThoseOfItsCoefficients) {
    const Polynomial x = regX, y = regY;
    shell::listHeldNumeratorRoots(held);
    // Copied out at once, since the root finder refills the same root list.
    const auto fromZeros = roots(x.degree);
    // The root finder works on register X, which the listing must have left holding the
    // coefficients of X(w).
    ASSERT_EQ(findRootsBairstow(), RootFinding::found);
    const auto fromCoefficients = roots(x.degree);
    for (std::size_t i = 0; i < fromZeros.size(); ++i) {
        EXPECT_REAL_NEAR(fromZeros[i].first, fromCoefficients[i].first, 1e-13L) << i;
        EXPECT_EQ(fromZeros[i].second, 0) << i;
    }
    EXPECT_EQ(regX.degree, x.degree) << "registers left as they were";

    shell::listHeldDenominatorRoots(held);
    const auto denominatorFromZeros = roots(y.degree);
    // The denominator has to be moved into register X for the root finder.
    regX = y;
    ASSERT_EQ(findRootsBairstow(), RootFinding::found);
    const auto denominatorFromCoefficients = roots(y.degree);
    // Compared by ratio, hence relative to each root; a transmission zero is finite and nonzero,
    // so the division holds.
    for (std::size_t i = 0; i < denominatorFromZeros.size(); ++i)
        EXPECT_REAL_NEAR(denominatorFromZeros[i].first / denominatorFromCoefficients[i].first, 1, 1e-13L) << i;
}

TEST_P(HeldDesign, CharacteristicPolynomialsAreThoseOfItsCoefficients) {
    const Polynomial x = regX, y = regY;
    // Replaces registers X and Y by F(s) and P(s); they are copied out and the originals put back
    // before the route from the zeros is tried.
    approx::characteristicPolynomials(regX, regY, epsilon, toolboxSettings.trimThreshold);
    const Polynomial f = regX, p = regY;
    regX = x;
    regY = y;
    const auto fromZeros = shell::heldCharacteristicPolynomials(held, epsilon);
    ASSERT_TRUE(fromZeros);
    expectClose(fromZeros->f, f, 1e-14L);
    expectClose(fromZeros->p, p, 1e-14L);
    // K lists them and leaves X and Y as they were.
    shell::OptimizedResult result;
    result.held = held;
    shell::generateCharacteristicPolynomials(epsilon, result);
    // Tolerance 0: the registers must come back unchanged, not merely close.
    expectClose(regX, x, 0);
    expectClose(regY, y, 0);
    const std::string out = console.output();
    EXPECT_NE(out.find("Polinômio P(s):"), std::string::npos);
    EXPECT_NE(out.find("Polinômio F(s):"), std::string::npos);
    // A result that did not converge is refused.
    result.unconverged = true;
    // The earlier listing is dropped so that the exact comparison sees the refusal alone. The
    // result still holds its design, which shows that unconverged decides.
    console.clearOutput();
    shell::generateCharacteristicPolynomials(epsilon, result);
    EXPECT_EQ(console.output(), "* Otimizaçäo näo convergiu\n");
}

TEST_P(HeldDesign, ScalesAsTheCoefficientNormalizationDoes) {
    const Polynomial x = regX, y = regY;
    ASSERT_TRUE(normalizeFrequency());
    const Polynomial xs = regX, ys = regY;
    // Both routes must start from the unscaled registers; without this the second would scale an
    // already scaled pair.
    regX = x;
    regY = y;
    ASSERT_TRUE(shell::scaleHeldFrequency(held));
    EXPECT_TRUE(held.normalized);
    expectClose(regX, xs, 1e-14L);
    expectClose(regY, ys, 1e-14L);
    EXPECT_NE(console.output().find("K(jw)/ε escalado"), std::string::npos);
    // A second E finds the edge at 1 and changes nothing.
    const Polynomial scaled = regX;
    // The block that scales is skipped once normalized is set, so equality can be exact.
    ASSERT_TRUE(shell::scaleHeldFrequency(held));
    expectClose(regX, scaled, 0);
    // The scaled zeros listed: those of the scaled coefficients.
    shell::listHeldNumeratorRoots(held);
    const auto fromZeros = roots(x.degree);
    ASSERT_EQ(findRootsBairstow(), RootFinding::found);
    const auto fromCoefficients = roots(x.degree);
    for (std::size_t i = 0; i < fromZeros.size(); ++i) EXPECT_REAL_NEAR(fromZeros[i].first, fromCoefficients[i].first, 1e-13L);
}

// The plot's K(jw)/ε from the zeros is the registers' ratio, beyond w = 1 and after E too.
TEST_P(HeldDesign, ValuesAreThoseOfItsRegisters) {
    // The unscaled pass must come first, because E changes the held design and the registers for
    // good within a test.
    for (int scaled = 0; scaled < 2; ++scaled) {
        if (scaled) {
            ASSERT_TRUE(shell::scaleHeldFrequency(held));
        }
        for (const Real w : {0.2L, 0.7L, 0.95L, 1.0L, 1.3L, 2.5L, 7.0L}) {
            // The registers follow the scaling, so the same w means the same point on both sides
            // in either pass.
            const Real fromRegisters = evaluate(regX, w) / evaluate(regY, w);
            EXPECT_REAL_NEAR(shell::heldValue(held, w) / fromRegisters, 1, 1e-12L) << w << (scaled ? " scaled" : "");
        }
    }
}

// Odd and even orders, with px equal to py in two cases and smaller in the other two.
INSTANTIATE_TEST_SUITE_P(Designs, HeldDesign, ::testing::Values(Case{5, 1, 1}, Case{7, 1, 3}, Case{6, 0, 2}, Case{6, 0, 0}));

}  // namespace
