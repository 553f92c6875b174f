/*
 * Checks one optimizer step against the equations its linear system encodes, not against stored
 * coefficients. Each test builds an item, sets the global convergence flag, moves X with Y fixed,
 * and reads the outcome from the item's X polynomial and X frequencies.
 */
#include "tabelor/approx/optimize_characteristic.h"

#include "common/poly/toolbox.h"
#include "tabelor/model/state.h"
#include "tabelor/testing/item_checks.h"
#include "tabelor/testing/quiet_computation.h"

#include "common/console/scripted_console.h"

#include <gtest/gtest.h>

namespace tabelor {
namespace {

using testing::evalReal;
using testing::evalReversed;
using testing::specifiedItem;

class OptimizeCharacteristic : public testing::QuietComputation {
protected:
    const Real tolerance = Parameters{}.optimizationTolerance;
};

// n = d: no extrema, the single row c1 = 1 makes A = w^n and nothing moves.
TEST_F(OptimizeCharacteristic, NoExtremaGivesPowerOfW) {
    TableItem item = specifiedItem(5, 5, 1, 1, 40);
    // The optimizer only clears this flag, so without the reset a false left by an earlier test
    // would remain.
    converged = true;
    optimizeCharacteristic(item.polyX, item.polyY, item.xExtremumValue, item.xExtremumFreq, 5, 5, item.alpha,
                           tolerance);
    EXPECT_FALSE(abortFlag);
    EXPECT_TRUE(converged);
    EXPECT_EQ(item.polyX.degree, 5);
    EXPECT_EQ(item.polyX.cte, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(item.polyX.a[i], 0) << i;
    EXPECT_EQ(item.polyX.a[5], 1);
}

// Every single step already meets its equations at the extrema it found:
// α·A(w[k])/Br(w[k]) = f[k] and A(1) = 1; the first step from frequencies 1 moves them.
TEST_F(OptimizeCharacteristic, OneStepMeetsTargetsAtItsExtrema) {
    struct Case { int n, d, z; };
    // These cases have (n − d) / 2 = 2, 3 and 3 extrema; the second has d = 0, which the last
    // check in the loop needs.
    for (const Case c : {Case{5, 1, 1}, Case{6, 0, 2}, Case{7, 1, 3}}) {
        TableItem item = specifiedItem(c.n, c.d, c.z, 0.5L, 50);
        converged = true;
        optimizeCharacteristic(item.polyX, item.polyY, item.xExtremumValue, item.xExtremumFreq,
                               item.order, item.originZeros, item.alpha, tolerance);
        ASSERT_FALSE(abortFlag);
        EXPECT_FALSE(converged);
        const int extrema = (c.n - c.d) / 2;
        for (int k = 1; k <= extrema; ++k) {
            // These are the extrema of the A before the step, at which the new A was solved for,
            // not the extrema of the new A itself.
            const Real w = item.xExtremumFreq[k];
            const Real y = item.alpha * evalReal(item.polyX, w) / evalReversed(item.polyY, w);
            EXPECT_NEAR(static_cast<double>(y), static_cast<double>(item.xExtremumValue[k]), 1e-12)
                << "n " << c.n << " k " << k;
        }
        EXPECT_NEAR(static_cast<double>(evalReal(item.polyX, 1)), 1, 1e-15);
        if (c.d == 0) {
            EXPECT_EQ(item.xExtremumFreq[1], 0) << "d = 0 puts the first extremum at w = 0";
        }
    }
}

}  // namespace
}  // namespace tabelor
