/*
 * Checks the Chebyshev start against worked cases and a sweep over orders and zero counts, and the
 * default targets by their signs. The helpers are pure functions, so the tests share no state.
 */
#include "common/approx/initial_approximation.h"

#include "common/poly/polynomial.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

namespace {

TEST(InitialApproximation, ChebyshevOrderFollowsTheParityOfN) {
    EXPECT_EQ(approx::chebyshevOrder(5, 1), 5);  // T5 itself: message numbers 0 and 5
    EXPECT_EQ(approx::chebyshevOrder(3, 3), 1);  // w²·T1
    EXPECT_EQ(approx::chebyshevOrder(4, 0), 4);
    EXPECT_EQ(approx::chebyshevOrder(6, 2), 4);  // w²·T4
}

TEST(InitialApproximation, FiveOneIsT5) {
    const Polynomial start = approx::chebyshevStart(5, 1);
    // Coefficients stand in ascending powers, a[i] for w^i. They are small integers that a Real
    // holds exactly, hence the comparison without a tolerance.
    const Real t5[] = {0, 5, 0, -20, 0, 16};  // T5 = 16w⁵ − 20w³ + 5w
    ASSERT_EQ(start.degree, 5);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(start.a[i], t5[i]) << i;
    EXPECT_EQ(start.cte, 1);
}

// For every valid order: degree n, exactly m zeros at the origin, Q(1) = 1.
TEST(InitialApproximation, HasMZerosAtTheOriginAndValueOneAtOne) {
    for (int n = 1; n <= 20; ++n) {
        // Starting at n % 2 and stepping by 2 keeps n − m even. For n = 5, m = 3 the order is k =
        // 3: T3 has one zero at the origin and w² adds the other two.
        for (int m = n % 2; m <= n; m += 2) {
            const Polynomial start = approx::chebyshevStart(n, m);
            ASSERT_EQ(start.degree, n) << n << "," << m;
            for (int i = 0; i < m; ++i) EXPECT_EQ(start.a[i], 0) << n << "," << m << " a" << i;
            // A nonzero a[m] makes the count exactly m; the loop above alone would also pass with
            // more zeros.
            EXPECT_NE(start.a[m], 0) << n << "," << m;
            EXPECT_REAL_NEAR(evaluate(start, 1), 1, 1e-15L) << n << "," << m;
        }
    }
}

// The sign hangs on the parity of i − s, which is negative here: 1 − 2 = −1 leaves remainder −1 in
// C++, so the code has to test for nonzero, not for 1.
TEST(DefaultTargets, AlternateDownFromMinusOneNextToTheBandEdge) {
    EXPECT_EQ(approx::defaultExtremumTarget(1, 2), -1);
    EXPECT_EQ(approx::defaultExtremumTarget(1, 3), 1);  // n = 4, m = 0: the extremum at w = 0
    EXPECT_EQ(approx::defaultExtremumTarget(2, 3), -1);
    EXPECT_EQ(approx::defaultExtremumTarget(3, 5), 1);
    EXPECT_EQ(approx::defaultExtremumTarget(4, 5), -1);
}

}  // namespace
