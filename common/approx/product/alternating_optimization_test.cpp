#include "common/approx/factored_optimization.h"

#include "common/approx/unit_root.h"
#include "common/console/scripted_console.h"
#include "testing/elliptic_reference.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

namespace approx {
namespace {

/// The ±1 targets of a side with h extrema, ending with −1.
ExtremumArray equiripple(int h) {
    ExtremumArray t{};
    for (int k = 1; k <= h; ++k) t[k] = (h - k) % 2 == 0 ? -1 : 1;
    return t;
}

Real largestRelativeError(const std::vector<UnitPoint>& zeros, const std::vector<testing_support::Wide>& exact) {
    Real largest = 0;
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        // Near u = 1 the complement is the exact quantity; compare it there.
        const testing_support::Wide e = exact[i], c = 1 - e;
        const Real error = zeros[i].nearOne() ? static_cast<Real>(abs(zeros[i].complement - c) / c)
                                              : static_cast<Real>(abs(zeros[i].value - e) / e);
        largest = std::max(largest, error);
    }
    return largest;
}

// The product form reaches the closed-form Cauer designs where the coefficient
// form gives up, to the digits of 80 bits, at every order the table holds
// them; with the stagnation polish the zeros of X and Y (in u = w², their
// complements near 1) are within 3E-15 relative of the elliptic ones (2.1E-15 at order 21, 3 dB / 20 dB).
TEST(FactoredOptimization, ReachesTheEllipticDesigns) {
    ScriptedConsole console("");
    struct Case { int n, px, py; Real amax, amin; };
    const Case cases[] = {{21, 1, 1, 3, 20}, {21, 1, 1, 0.1L, 100}, {15, 1, 1, 1, 40}, {9, 1, 1, 0.5L, 60},
                          {20, 0, 2, 1, 60}, {14, 0, 2, 0.1L, 80}, {10, 0, 0, 1, 40}, {12, 2, 2, 0.5L, 50},
                          {16, 2, 0, 1, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " px " + std::to_string(c.px) + " py " + std::to_string(c.py) +
                     " " + std::to_string(static_cast<double>(c.amax)) + "/" + std::to_string(static_cast<double>(c.amin)));
        const auto exact = testing_support::cauerDesign(c.n, c.px, c.py, c.amax, c.amin);
        ASSERT_TRUE(exact);
        FactoredProblem problem;
        problem.order = c.n;
        problem.alpha = static_cast<Real>(sqrt(testing_support::discrimination(c.amax, c.amin)));
        FactoredState state = initialFactoredState(c.n, c.px, c.py);
        problem.xTargets = equiripple(static_cast<int>(state.x.zeros.size()));
        problem.yTargets = equiripple(static_cast<int>(state.y.zeros.size()));
        FactoredSettings settings;
        settings.settle.tolerance = 1e-11L;
        const FactoredResult result = optimizeFactored(problem, state, settings);
        ASSERT_EQ(result.end, FactoredEnd::converged) << result.reason;
        ASSERT_EQ(state.x.zeros.size(), exact->xZeros.size());
        ASSERT_EQ(state.y.zeros.size(), exact->yZeros.size());
        EXPECT_LT(largestRelativeError(state.x.zeros, exact->xZeros), 3e-15L);
        EXPECT_LT(largestRelativeError(state.y.zeros, exact->yZeros), 3e-15L);
    }
}

// A bracket that ends at u = 1/2 exactly, where the function has a pole (the
// extrema of an even-order start include it), is searched below 1/2 without
// evaluating the pole.
TEST(UnitRoot, ABracketEndingAtOneHalfIsNotSplitThere) {
    const auto secular = [](const UnitPoint& u) {
        const Real a = 1 / (u.value - 0.3L), b = 1 / (u.value - 0.5L);
        return numeric::FunctionValue{a + b, -a * a - b * b};
    };
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto root = unitRoot(secular, UnitPoint::fromValue(0.3L), UnitPoint::fromValue(0.5L), 0.4L);
    ASSERT_TRUE(root);
    EXPECT_NEAR(static_cast<double>(root->value), 0.4, 1e-18);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
}

}  // namespace
}  // namespace approx
