// How the product form of the symmetric optimization ends besides converging
// (its converged designs are checked against the closed form in reach_test).

#include "sym/optimize_factored.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/console/scripted_console.h"
#include "sym/profile.h"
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

// A key: the described line, and Q as at the start of that iteration (here the start itself).
TEST_F(SymmetricFactored, AKeyStopsIt) {
    const auto r = run([] { return true; }, 0);
    EXPECT_EQ(r.end, FactoredEnd::interrupted);
    EXPECT_EQ(r.iterations, 1);
    EXPECT_NE(console.output().find("Cálculo interrompido"), std::string::npos);
    const approx::FactoredSide start = approx::initialFactoredSide(9, 1);
    ASSERT_EQ(r.q.zeros.size(), start.zeros.size());
    for (std::size_t i = 0; i < start.zeros.size(); ++i) EXPECT_EQ(r.q.zeros[i].value, start.zeros[i].value);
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
