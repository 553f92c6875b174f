// The product form of the symmetric optimization on its own (no coefficient
// form before it): its designs against the closed form, and how it ends
// besides converging.

#include "sym/optimize_factored.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/console/scripted_console.h"
#include "sym/profile.h"
#include "testing/elliptic_reference.h"
#include "testing/extrema_found_again.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

namespace {

using approx::FactoredEnd;

class SymmetricFactored : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        approx::setDefaultExtremumTargets(approx::extremumCount(9, 1), targets);
    }
    sym::FactoredSymmetricResult run(const sym::StopTest& stop, int limit) {
        return sym::iterateSymmetricFactored(9, 1, alpha, 1e-12L, targets, stop, limit);
    }
    ProgramScope program{sym::toolboxProfile()};
    ScriptedConsole console{""};
    approx::ExtremumArray targets{};
    Real alpha = approx::epsilonAlpha(1, 60, approx::DecibelExponent::timesOneTenth)->alpha;
};

// From the Chebyshev start alone, Q reaches the elliptic design: its zeros
// within 1E-18 relative of the closed form's, and at the extrema of α·Q/Qr
// found again from those zeros at 50 digits (independently of the
// iteration's brackets) the elliptic extremum frequencies and the targets ±1,
// within 1E-18 (at order 21, 3 dB / 20 dB, the slowest to converge, 5E-18).
TEST_F(SymmetricFactored, ReachesTheEllipticDesignAtItsExtremaFoundAgain) {
    struct Case {
        int n, m;
        Real amax, amin, tolerance;
    };
    for (const Case c : {Case{9, 1, 1, 60, 1e-18L}, Case{14, 0, 0.5L, 80, 1e-18L}, Case{16, 2, 0.1L, 100, 1e-18L},
                         Case{21, 1, 3, 20, 5e-18L}}) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " m " + std::to_string(c.m));
        const Real a = approx::epsilonAlpha(c.amax, c.amin, approx::DecibelExponent::timesOneTenth)->alpha;
        approx::ExtremumArray t{};
        approx::setDefaultExtremumTargets(approx::extremumCount(c.n, c.m), t);
        const auto r = sym::iterateSymmetricFactored(c.n, c.m, a, 1e-12L, t, [] { return false; }, 0);
        ASSERT_EQ(r.end, FactoredEnd::converged) << r.reason;
        const auto exact = testing_support::ellipticReference(c.n, c.m, c.m, a);
        ASSERT_TRUE(exact);
        std::vector<testing_support::Wide> zeros;
        for (const approx::AnchoredPoint& z : r.q.zeros) zeros.push_back(testing_support::Wide(z.anchor) + z.offset);
        ASSERT_EQ(zeros.size(), exact->xZeros.size());
        for (std::size_t i = 0; i < zeros.size(); ++i)
            EXPECT_LT(static_cast<Real>(abs(zeros[i] - exact->xZeros[i]) / exact->xZeros[i]), c.tolerance) << "zero " << i;
        const testing_support::SideExtrema found =
            testing_support::sideExtremaFoundAgain(zeros, c.m, zeros, testing_support::Wide(a));
        ASSERT_EQ(found.w.size(), exact->xExtrema.size());
        for (std::size_t k = 0; k < found.w.size(); ++k) {
            EXPECT_LT(static_cast<Real>(abs(found.w[k] - exact->xExtrema[k])), c.tolerance) << "w" << k + 1;
            EXPECT_LT(static_cast<Real>(abs(found.values[k] - t[k + 1])), c.tolerance) << "value " << k + 1;
        }
    }
}

// A key: the interruption line, and Q as at the start of that iteration (here the start itself).
TEST_F(SymmetricFactored, AKeyStopsIt) {
    const auto r = run([] { return true; }, 0);
    EXPECT_EQ(r.end, FactoredEnd::interrupted);
    EXPECT_EQ(r.iterations, 1);
    EXPECT_NE(console.output().find("Cálculo interrompido"), std::string::npos);
    const approx::FactoredSide start = approx::initialFactoredSide(9, 1);
    ASSERT_EQ(r.q.zeros.size(), start.zeros.size());
    for (std::size_t i = 0; i < start.zeros.size(); ++i) EXPECT_EQ(r.q.zeros[i].value(), start.zeros[i].value());
}

TEST_F(SymmetricFactored, TheLimitEndsIt) {
    const auto r = run([] { return false; }, 5);
    EXPECT_EQ(r.end, FactoredEnd::pairLimit);
    EXPECT_EQ(r.iterations, 5);
    EXPECT_EQ(r.q.zeros.size(), 4u);
}

// Targets that do not alternate in sign have no product form: it fails with the reason.
TEST_F(SymmetricFactored, TargetsThatDoNotAlternateAreItsFailure) {
    targets[2] = 1;  // +1, +1, +1, −1
    const auto r = run([] { return false; }, 0);
    EXPECT_EQ(r.end, FactoredEnd::failed);
    EXPECT_EQ(r.reason, approx::targetsNotAlternatingReason);
}

}  // namespace
