/*
 * Pins the order limits with cases at and just past them, as a table for orderValid and as direct
 * expectations for the other two helpers.
 */
#include "common/approx/approximation_order.h"

#include <gtest/gtest.h>

namespace {

struct OrderCase {
    int n, m;
    bool valid;
    const char* why;
};

TEST(ApproximationOrder, RefusesWhatTheIterationCannotTake) {
    const OrderCase cases[] = {
        {3, 1, true, "the defaults"},
        {3, 3, true, "n = m: s = 1, no extrema"},
        {4, 0, true, "even, no zero at the origin"},
        {3, 2, false, "different parity"},
        {2, 4, false, "n < m"},
        {40, 0, false, "s = 21"},
        {39, 1, true, "s = 20 (the degree check is separate)"},
        {0, 0, false, "order below 1"},
        {3, -1, false, "negative m"},
        {42, 42, false, "Q(w) would not fit in degree 40"},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every failing row, each with its
    // reason.
    for (const auto& c : cases) EXPECT_EQ(approx::orderValid(c.n, c.m), c.valid) << c.why;
}

TEST(ApproximationOrder, ExtremumPolynomialMustFitInDegree40) {
    EXPECT_TRUE(approx::extremumPolynomialFits(20, 0));   // 2·20 − 1 = 39
    EXPECT_FALSE(approx::extremumPolynomialFits(21, 0));  // 41
    EXPECT_TRUE(approx::extremumPolynomialFits(21, 1));   // 40
    EXPECT_FALSE(approx::extremumPolynomialFits(22, 2));  // 41
    // 2·40 − 39 − 1 = 40 just fits; parity plays no part here, though orderValid would refuse this
    // pair.
    EXPECT_TRUE(approx::extremumPolynomialFits(40, 39));
}

TEST(ApproximationOrder, ExtremumCount) {
    EXPECT_EQ(approx::extremumCount(3, 1), 2);
    EXPECT_EQ(approx::extremumCount(4, 0), 3);
    EXPECT_EQ(approx::extremumCount(5, 5), 1);
    // 38/2 + 1 = 20, the largest count orderValid accepts.
    EXPECT_EQ(approx::extremumCount(38, 0), 20);
}

}  // namespace
