// The filter table and the starting values of its items.

#include "tabelor/model/table.h"

#include "common/poly/polynomial.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tabelor::FilterTable;
using tabelor::TableItem;

// The table is not const here, so item(i) is the overload that makes items on first request, even
// though the result is bound to a const reference.
TEST(CreateTable, HoldsOneHundredItemsInTheirCreatedState) {
    FilterTable table;
    tabelor::createTable(table);
    EXPECT_EQ(table.capacity, 100);
    EXPECT_EQ(table.count, 0);
    for (int i : {1, 50, 100}) {
        const TableItem& item = table.item(i);
        EXPECT_EQ(item.order, 0);
        EXPECT_EQ(item.originZeros, 1);
        EXPECT_EQ(item.infinityZeros, 1);
        EXPECT_EQ(item.amax, 1);
        EXPECT_EQ(item.amin, 40);
    }
    // Indices are 1-based, so 100 is the last valid one and 101 is the first beyond the capacity.
    EXPECT_THROW(table.item(101), std::out_of_range);
}

struct StartCase {
    int n, m;
    // In the cases below k is n − m for even m and n − m + 1 for odd m, since an odd T_k brings
    // one zero at the origin itself: n=7, m=3 gives k=5, and x²·T5 has 2 + 1 zeros there.
    int chebyshevDegree;  // the result is x^(n−k)·T_k(x)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "n=" << c.n << " m=" << c.m; }

class InitialPolynomial : public ::testing::TestWithParam<StartCase> {};

TEST_P(InitialPolynomial, IsAPowerOfXTimesAChebyshevPolynomial) {
    const auto [n, m, k] = GetParam();
    const Polynomial p = tabelor::initialPolynomial(n, m);
    EXPECT_EQ(p.degree, n);
    // No point lies below −1, where acosh is undefined and the expected value would be NaN.
    for (Real x : {-0.9L, -0.3L, 0.2L, 0.7L, 1.0L, 1.5L}) {
        // T_k(x) = cos(k·acos x) on [−1, 1], cosh(k·acosh x) beyond
        const Real chebyshev = std::fabs(x) <= 1 ? std::cos(k * std::acos(x)) : std::cosh(k * std::acosh(x));
        const Real expected = std::pow(x, n - k) * chebyshev;
        // The tolerance is absolute up to magnitude 1 and relative above it: T6(1.5) = 161 allows
        // 1.61e-13.
        EXPECT_REAL_NEAR(evaluate(p, x), expected, 1e-15L * std::max<Real>(1, std::fabs(expected))) << "x=" << double(x);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, InitialPolynomial,
                         ::testing::Values(StartCase{5, 1, 5},   // T5
                                           StartCase{6, 2, 4},   // x²·T4
                                           StartCase{7, 3, 5},   // x²·T5
                                           StartCase{6, 0, 6},   // T6
                                           StartCase{5, 5, 1},   // x⁵
                                           StartCase{4, 4, 0},   // x⁴
                                           StartCase{1, 1, 1}),
                         [](const auto& info) {
                             return "n" + std::to_string(info.param.n) + "m" + std::to_string(info.param.m);
                         });

TEST(InitialExtremumValues, AlternateBackwardsFromMinusOne) {
    std::array<Real, 21> values{};
    values.fill(7);
    tabelor::initialExtremumValues(7, 1, values);
    EXPECT_EQ((std::vector<Real>{values[1], values[2], values[3]}), (std::vector<Real>{-1, 1, -1}));
    EXPECT_EQ(values[4], 7);  // beyond the extrema nothing changes
    // Here c = 3, so only values[1..2] are written, as 1 and −1; the −1 expected in values[3] is
    // left from the previous call.
    tabelor::initialExtremumValues(6, 2, values);
    EXPECT_EQ((std::vector<Real>{values[1], values[2], values[3]}), (std::vector<Real>{1, -1, -1}));
    values.fill(7);
    // With n = m, c is 1 and the range is empty.
    tabelor::initialExtremumValues(3, 3, values);
    EXPECT_EQ(values[1], 7);
}

TEST(ResetExtremumFreqs, SetsOnlyTheUsedEntriesToOne) {
    std::array<Real, 21> freqs{};
    freqs.fill(0.25L);
    // (9 − 3) div 2 = 3, so entry 4 is the first to keep its fill.
    tabelor::resetExtremumFreqs(9, 3, freqs);
    EXPECT_EQ(freqs[1], 1);
    EXPECT_EQ(freqs[3], 1);
    EXPECT_EQ(freqs[4], 0.25L);
}

TEST(DeriveEpsilonAlpha, FromTheAttenuationLimits) {
    TableItem item;
    item.amax = 1;
    item.amin = 40;
    tabelor::deriveEpsilonAlpha(item);
    // closed forms: ε = √(10^0.1 − 1); ε·α² = √(10^4 − 1)
    EXPECT_REAL_NEAR(item.epsilon, 0.50884713990958739634L, 1e-18L);
    // √9999 ≈ 99.995, so alpha is about √(99.995 / 0.50885) ≈ 14.018.
    EXPECT_REAL_NEAR(item.epsilon * item.alpha * item.alpha, std::sqrt(9999.0L), 1e-15L);
}

}  // namespace
