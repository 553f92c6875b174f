#include "common/approx/classical/side_half_step.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/console/scripted_console.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using approx::ExtremumArray;

/// Σ a[i]x^i with its constant, and the same with the coefficients reversed over the degree.
Real valueAt(const Polynomial& p, Real x) { return evaluate(p, x); }
Real reversedAt(const Polynomial& p, Real x) {
    Real v = 0;
    for (int i = 0; i <= p.degree; ++i) v = v * x + p.a[i];
    return v * p.cte;
}

/// A side of order n with d zeros at the origin as a specification leaves it:
/// the Chebyshev start, the default targets, every frequency 1.
struct Side {
    Polynomial poly;
    ExtremumArray targets{};
    ExtremumArray freqs{};
};

Side startingSide(int n, int d) {
    Side side;
    approx::initialApproximation(n, d);
    side.poly = regX;
    const int s = approx::extremumCount(n, d);
    approx::setDefaultExtremumTargets(s, side.targets);
    for (int k = 1; k <= s - 1; ++k) side.freqs[k] = 1;
    return side;
}

approx::SideSettings settingsFor(int n, int d, Real alpha) {
    approx::SideSettings settings;
    settings.n = n;
    settings.m = d;
    settings.alpha = alpha;
    settings.settle = {1e-11L, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
    settings.warnings = {"[*] Precisäo insuficiente no cálculo de raízes", "[*] Seqüência de extremos inválida"};
    return settings;
}

class OptimizeSide : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program;
    ScriptedConsole console{""};
};

// n = d: no extrema, the single row c1 = 1 makes A = w^n and nothing moves.
TEST_F(OptimizeSide, NoExtremaGivesPowerOfW) {
    Side x = startingSide(5, 5);
    const Side y = startingSide(5, 1);
    const approx::HalfStepResult result = approx::optimizeSide(x.poly, y.poly, x.targets, x.freqs, settingsFor(5, 5, 3));
    EXPECT_EQ(result.end, approx::HalfStepEnd::completed);
    EXPECT_TRUE(result.settled);
    EXPECT_EQ(x.poly.degree, 5);
    EXPECT_EQ(x.poly.cte, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x.poly.a[i], 0) << i;
    EXPECT_EQ(x.poly.a[5], 1);
}

// Every single step already meets its equations at the extrema it found:
// α·A(w[k])/Br(w[k]) = f[k] and A(1) = 1; the first step from frequencies 1 moves them.
TEST_F(OptimizeSide, OneStepMeetsTargetsAtItsExtrema) {
    struct Case { int n, d, z; };
    const Real alpha = approx::epsilonAlpha(0.5L, 50, approx::DecibelExponent::divideByTen)->alpha;
    for (const Case c : {Case{5, 1, 1}, Case{6, 0, 2}, Case{7, 1, 3}}) {
        Side x = startingSide(c.n, c.d);
        const Side y = startingSide(c.n, c.z);
        const approx::HalfStepResult result =
            approx::optimizeSide(x.poly, y.poly, x.targets, x.freqs, settingsFor(c.n, c.d, alpha));
        ASSERT_EQ(result.end, approx::HalfStepEnd::completed);
        EXPECT_FALSE(result.settled);
        const int extrema = (c.n - c.d) / 2;
        for (int k = 1; k <= extrema; ++k) {
            const Real w = x.freqs[k];
            const Real value = alpha * valueAt(x.poly, w) / reversedAt(y.poly, w);
            EXPECT_NEAR(value, x.targets[k], 1e-12L) << "n " << c.n << " k " << k;
        }
        EXPECT_NEAR(valueAt(x.poly, 1), 1, 1e-15L);
        if (c.d == 0) {
            EXPECT_EQ(x.freqs[1], 0) << "d = 0 puts the first extremum at w = 0";
        }
    }
}

}  // namespace
