#include "common/approx/product/grouped_ratio.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace approx {
namespace {

/// X = w·3·(u − 0.25)(u − 0.8), Y = −2·(u − 2)·1.5·(u − 5)(u − 9): two groups in Y.
FactoredRatio sample() {
    FactoredRatio r;
    r.numeratorOriginZeros = 1;
    r.groups = {{true, 3, {{0, 0.25L}, {1, -0.2L}}}, {false, -2, {{1, 1}}}, {false, 1.5L, {{4, 1}, {4, 5}}}};
    return r;
}

// The wide expansions are the products of the groups; the value of a side
// and the log-derivative agree with them (the derivative by X′/X − Y′/Y).
TEST(FactoredRatio, ExpansionsValuesAndLogDerivativeAgree) {
    const FactoredRatio r = sample();
    const BasicPolynomial<numeric::PreciseReal> x = preciseSide(r, true), y = preciseSide(r, false);
    EXPECT_EQ(x.degree, 5);
    EXPECT_EQ(y.degree, 6);
    EXPECT_EQ(sideDegree(r, true), 5);
    EXPECT_EQ(sideDegree(r, false), 6);
    for (Real w : {0.3L, 0.7L, 1.2L, 2.5L}) {
        const AnchoredPoint u{0, w * w};
        EXPECT_REAL_NEAR(sideValue(r, true, w, u), static_cast<Real>(evaluate(x, w)), 1e-17L * std::fabs(static_cast<Real>(evaluate(x, w))));
        EXPECT_REAL_NEAR(sideValue(r, false, w, u), static_cast<Real>(evaluate(y, w)), 1e-17L * std::fabs(static_cast<Real>(evaluate(y, w))));
        // d/du log|X/Y| = (X′/X − Y′/Y)/(2w).
        numeric::PreciseReal dx = 0, dy = 0;
        for (int i = x.degree; i >= 1; --i) dx = dx * w + x.a[i] * i;
        for (int i = y.degree; i >= 1; --i) dy = dy * w + y.a[i] * i;
        const Real expected = static_cast<Real>((dx / (evaluate(x, w) / x.cte) - dy / (evaluate(y, w) / y.cte)) / (2 * w));
        EXPECT_REAL_NEAR(logDerivative(r, u).f, expected, 1e-16L * std::fabs(expected)) << "w = " << double(w);
        // In v = 1/u the same function times u.
        EXPECT_REAL_NEAR(logDerivativeAtInverse(r, 1 / (w * w)).f, w * w * expected, 1e-15L * std::fabs(w * w * expected));
    }
    // Towards w = ∞: (deg X − deg Y)/2.
    EXPECT_EQ(logDerivativeAtInverse(r, 0).f, -0.5L);
}

}  // namespace
}  // namespace approx
