/*
 * Checks the Chebyshev start and the default targets against known values and over a sweep of
 * orders. initialApproximation leaves its polynomial in the shared regX, so each check must read
 * it before the next call overwrites it.
 */
#include "common/approx/initial_approximation.h"

#include "common/poly/polynomial.h"
#include "common/poly/registers.h"

#include <gtest/gtest.h>

namespace {

TEST(InitialApproximation, ChebyshevOrderFollowsTheParityOfN) {
    EXPECT_EQ(approx::chebyshevOrder(5, 1), 5);  // T5 itself: message numbers 0 and 5
    EXPECT_EQ(approx::chebyshevOrder(3, 3), 1);  // w²·T1
    EXPECT_EQ(approx::chebyshevOrder(4, 0), 4);
    EXPECT_EQ(approx::chebyshevOrder(6, 2), 4);  // w²·T4
}

TEST(InitialApproximation, FiveOneIsT5) {
    EXPECT_EQ(approx::initialApproximation(5, 1), 5);
    const Real t5[] = {0, 5, 0, -20, 0, 16};  // T5 = 16w⁵ − 20w³ + 5w
    ASSERT_EQ(regX.degree, 5);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(regX.a[i], t5[i]) << i;
    EXPECT_EQ(regX.cte, 1);
}

// For every valid order: degree n, exactly m zeros at the origin, Q(1) = 1.
TEST(InitialApproximation, HasMZerosAtTheOriginAndValueOneAtOne) {
    for (int n = 1; n <= 20; ++n) {
        // m starts at the parity of n and moves by 2, so n − m stays even; m = n, where no zeros
        // are left away from the origin, is included.
        for (int m = n % 2; m <= n; m += 2) {
            approx::initialApproximation(n, m);
            ASSERT_EQ(regX.degree, n) << n << "," << m;
            for (int i = 0; i < m; ++i) EXPECT_EQ(regX.a[i], 0) << n << "," << m << " a" << i;
            EXPECT_NE(regX.a[m], 0) << n << "," << m;
            EXPECT_NEAR(static_cast<double>(evaluate(regX, 1)), 1.0, 1e-15) << n << "," << m;
        }
    }
}

// For i below s, i − s is negative and an odd difference leaves remainder −1, not 1, so the code
// compares with 0.
TEST(DefaultTargets, AlternateDownFromMinusOneNextToTheBandEdge) {
    EXPECT_EQ(approx::defaultExtremumTarget(1, 2), -1);
    EXPECT_EQ(approx::defaultExtremumTarget(1, 3), 1);  // n = 4, m = 0: the extremum at w = 0
    EXPECT_EQ(approx::defaultExtremumTarget(2, 3), -1);
    EXPECT_EQ(approx::defaultExtremumTarget(3, 5), 1);
    EXPECT_EQ(approx::defaultExtremumTarget(4, 5), -1);
}

}  // namespace
