#include "common/approx/product/alternating_optimization.h"

#include "common/console/scripted_console.h"
#include "testing/elliptic_reference.h"
#include "testing/extrema_found_again.h"

#include <gtest/gtest.h>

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

Real largestRelativeError(const std::vector<AnchoredPoint>& zeros, const std::vector<testing_support::Wide>& exact) {
    Real largest = 0;
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        // Near u = 1 the complement is the exact quantity; compare it there.
        const testing_support::Wide e = exact[i], c = 1 - e;
        const Real error = zeros[i].anchor == 1 ? static_cast<Real>(abs(complement(zeros[i]) - c) / c)
                                                : static_cast<Real>(abs(zeros[i].value() - e) / e);
        largest = std::max(largest, error);
    }
    return largest;
}

/// The zeros of a side, exactly, at 50 digits.
std::vector<testing_support::Wide> exactZeros(const FactoredSide& a) {
    std::vector<testing_support::Wide> z;
    for (const AnchoredPoint& p : a.zeros) z.push_back(testing_support::Wide(p.anchor) + testing_support::Wide(p.offset));
    return z;
}

/// A side of a converged design against the closed form, at its extrema found
/// again from the zeros alone.
void expectSideAtItsExtrema(const FactoredSide& a, const FactoredSide& b, Real alpha, const ExtremumArray& targets,
                            const std::vector<testing_support::Wide>& exactExtrema, Real scale, const char* side) {
    const testing_support::SideExtrema found =
        testing_support::sideExtremaFoundAgain(exactZeros(a), a.originZeros, exactZeros(b), testing_support::Wide(alpha));
    ASSERT_EQ(found.w.size(), exactExtrema.size()) << side;
    for (std::size_t k = 0; k < found.w.size(); ++k) {
        EXPECT_LT(static_cast<Real>(abs(found.w[k] - exactExtrema[k])), 1e-19L * scale) << side << " w" << k + 1;
        EXPECT_LT(static_cast<Real>(abs(found.values[k] - targets[k + 1])), 1e-18L * scale) << side << " value " << k + 1;
    }
}

// The product form alone (no coefficient form before it) reaches the
// closed-form Cauer designs, to the digits of 80 bits, at every order the table
// holds them: the zeros of X and Y (in u = w², their complements near 1) are
// within 2.4E-19 relative of the elliptic ones, and at the extrema found again
// from the zeros at 50 digits, independently of the optimization's brackets,
// the extremum frequencies are the elliptic ones within 3E-20 and the function
// takes its targets ±1 within 5.1E-19 (5E-19, 1E-19 and 1E-18 are asked);
// order 21 at 3 dB / 20 dB, which creeps slowest, within 1.5E-17, 3.8E-19 and
// 3.1E-18 (fifty times as much is asked).
TEST(FactoredOptimization, ReachesTheEllipticDesigns) {
    ScriptedConsole console("");
    // scale: how far the tolerances stretch for the design that creeps slowest.
    struct Case { int n, px, py; Real amax, amin, scale = 1; };
    const Case cases[] = {{21, 1, 1, 3, 20, 50}, {21, 1, 1, 0.1L, 100}, {15, 1, 1, 1, 40}, {9, 1, 1, 0.5L, 60},
                          {20, 0, 2, 1, 60}, {14, 0, 2, 0.1L, 80}, {10, 0, 0, 1, 40}, {12, 2, 2, 0.5L, 50},
                          {16, 2, 0, 1, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " px " + std::to_string(c.px) + " py " + std::to_string(c.py) +
                     " " + std::to_string(static_cast<double>(c.amax)) + "/" + std::to_string(static_cast<double>(c.amin)));
        const auto exact = testing_support::cauerDesign(c.n, c.px, c.py, c.amax, c.amin);
        ASSERT_TRUE(exact);
        DesignSpecification problem;
        problem.order = c.n;
        problem.xOriginZeros = c.px;
        problem.yOriginZeros = c.py;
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
        EXPECT_LT(largestRelativeError(state.x.zeros, exact->xZeros), 5e-19L * c.scale);
        EXPECT_LT(largestRelativeError(state.y.zeros, exact->yZeros), 5e-19L * c.scale);
        expectSideAtItsExtrema(state.x, state.y, problem.alpha, problem.xTargets, exact->xExtrema, c.scale, "X");
        expectSideAtItsExtrema(state.y, state.x, problem.alpha, problem.yTargets, exact->yExtrema, c.scale, "Y");
    }
}

}  // namespace
}  // namespace approx
