#include "sym/optimize_symmetric.h"

#include "common/approx/initial_approximation.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"
#include "sym/profile.h"
#include "testing/independent_extrema.h"
#include "testing/real_near.h"
#include "testing/toolbox.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using sym::ExtremumArray;
using approx::HalfStepEnd;

Real alphaFor(Real amin, Real amax) {
    const Real epsilon = std::sqrt(power(10, 0.1L * amax) - 1);
    return std::sqrt(std::sqrt(power(10, 0.1L * amin) - 1) / epsilon);
}

Real ratioAt(Real w) { return evaluate(regX, w) / evaluate(regY, w); }

// sym-approx's variants of the toolbox (its solver message, its root-finder
// dialog) and the traps on, so that no inf or nan goes unnoticed.
class OptimizeSymmetric : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program{sym::toolboxProfile()};
};

sym::OptimizationResult optimizeWithDefaults(int n, int m, Real alpha0) {
    regX = approx::chebyshevStart(n, m);
    const int s = (n - m) / 2 + 1;
    ExtremumArray targets{};
    for (int i = 1; i <= s - 1; ++i) targets[i] = approx::defaultExtremumTarget(i, s);
    return sym::iterateSymmetric(n, m, alpha0, 1e-12L, targets, [] { return false; });
}

struct ConvergingCase {
    int n, m;
    Real amin, amax;
};

// The classical iteration alone (no product form behind it), checked at the
// extrema of α·Q/Qr found again from the result by their own search: the
// prescribed value at each, and where the closed form exists (odd n with one
// zero at the origin, even n with 0 or 2) the elliptic design's frequencies;
// α₀ at w = 1, Q(1) = Qr(1) = 1, and K(1/w)/ε = α²/(K(w)/ε).
TEST_F(OptimizeSymmetric, TheClassicalIterationReachesTheEllipticDesign) {
    const ConvergingCase cases[] = {
        {3, 1, 40, 1}, {4, 0, 40, 1}, {4, 2, 50, 0.5}, {5, 1, 60, 0.5},
        {6, 0, 60, 1}, {7, 1, 80, 0.1}, {8, 2, 70, 1}, {9, 3, 90, 0.2},
    };
    for (const auto& c : cases) {
        const Real alpha0 = alphaFor(c.amin, c.amax);
        const auto result = optimizeWithDefaults(c.n, c.m, alpha0);
        const std::string where = std::to_string(c.n) + "," + std::to_string(c.m);
        ASSERT_EQ(result.end, HalfStepEnd::completed) << where;
        EXPECT_EQ(regX.cte, alpha0) << where;
        EXPECT_EQ(regY.cte, 1) << where;
        EXPECT_REAL_NEAR(evaluate(regX, 1) / regX.cte, 1, 1e-15L) << where;
        EXPECT_REAL_NEAR(ratioAt(1) / alpha0, 1, 1e-15L) << where;
        const auto extrema = testing_support::extremaBelowOne(regX, regY, c.m);
        ASSERT_EQ(static_cast<int>(extrema.size()), result.extremumCount - 1) << where;
        const auto reference = testing_support::ellipticReference(c.n, c.m, c.m, alpha0);
        for (std::size_t k = 0; k < extrema.size(); ++k) {
            EXPECT_REAL_NEAR(static_cast<Real>(testing_support::ratioAt(regX, regY, extrema[k])),
                             result.extremumValue[k + 1], 1e-14L)
                << where << " extremum " << k;
            if (reference) {
                EXPECT_LT(abs(extrema[k] - reference->xExtrema[k]), 1e-10) << where << " extremum " << k;
            }
        }
        for (Real w : {0.3L, 0.77L, 0.999L, 1.5L}) {
            EXPECT_REAL_NEAR(ratioAt(1 / w) * ratioAt(w) / (alpha0 * alpha0), 1, 1e-14L)
                << where << " w=" << static_cast<double>(w);
        }
    }
}

// n = m: no extrema; one iteration gives Q(w) = w^n.
TEST_F(OptimizeSymmetric, OrderEqualToZerosGivesAPowerOfW) {
    const auto result = optimizeWithDefaults(3, 3, 7);
    EXPECT_EQ(result.end, HalfStepEnd::completed);
    EXPECT_EQ(result.iterations, 1);
    ASSERT_EQ(regX.degree, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(regX.a[i], 0);
    EXPECT_EQ(regX.a[3], 1);
    EXPECT_EQ(regX.cte, 7);
    ASSERT_EQ(regY.degree, 0);
    EXPECT_EQ(regY.a[0], 1);
}

// A hopeless continuation is stopped before α would overflow (a trap here),
// with the iterate from the start of that iteration.
TEST_F(OptimizeSymmetric, StopsRaisingAlphaAtTheCeiling) {
    const Real alpha0 = sym::alphaCeiling * 0.6L;  // a first raise (×2) would pass the ceiling
    const auto result = optimizeWithDefaults(5, 1, alpha0);
    EXPECT_EQ(result.end, HalfStepEnd::diverged);
    EXPECT_EQ(result.alphaRaises, 0);
    EXPECT_EQ(regX.cte, alpha0);
    ASSERT_EQ(regY.degree, 4);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(regY.a[i], regX.a[5 - i]) << "Y = Qr, a" << i;
}

// An interruption keeps the iterate from the start of that iteration (here the
// initial approximation) and still finishes: X.cte = α₀, Y = Qr.
TEST_F(OptimizeSymmetric, InterruptionRestoresTheIterateAndFinishes) {
    regX = approx::chebyshevStart(5, 1);
    const Polynomial initial = regX;
    ExtremumArray targets{};
    targets[1] = 1;
    targets[2] = -1;
    const auto result = sym::iterateSymmetric(5, 1, 3, 1e-12L, targets, [] { return true; });
    EXPECT_EQ(result.end, HalfStepEnd::interrupted);
    ASSERT_EQ(regX.degree, initial.degree);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(regX.a[i], initial.a[i]) << i;
    EXPECT_EQ(regX.cte, 3);
    ASSERT_EQ(regY.degree, 4);  // T5 reversed, its zero a[0] trimmed off the top
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(regY.a[i], initial.a[5 - i]) << i;
}

}  // namespace
