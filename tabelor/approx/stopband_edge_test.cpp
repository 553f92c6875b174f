#include "tabelor/approx/stopband_edge.h"

#include "tabelor/approx/compute_table.h"
#include "tabelor/approx/filter_order.h"
#include "testing/tabelor_computation.h"
#include "testing/tabelor_items.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tabelor {
namespace {

class StopbandEdge : public testing::QuietComputation {};

// A filter specified with the Amin its order reaches at ws, as the order
// command adds it to the table, is computed with its stopband edge at ws:
// every approximation, and each placement of an even order's zeros.
TEST_F(StopbandEdge, AFilterWithTheAminItsOrderReachesHasItsEdgeThere) {
    struct Case {
        Approximation a;
        int n;
        ZeroPlacement even;
        Real amax, ws;
    };
    const Case cases[] = {
        {Approximation::butterworth, 5, {}, 1, 2},
        {Approximation::chebyshev, 5, {}, 0.5L, 1.3L},
        {Approximation::chebyshev, 6, {0, 0}, 0.5L, 1.3L},
        {Approximation::chebyshev, 6, {2, 0}, 0.5L, 1.3L},
        {Approximation::inverseChebyshev, 5, {}, 1, 1.5L},
        {Approximation::inverseChebyshev, 6, {0, 2}, 1, 1.5L},
        {Approximation::cauer, 5, {}, 1, 1.2L},
        {Approximation::cauer, 6, {0, 0}, 0.1L, 1.5L},
        {Approximation::cauer, 6, {0, 2}, 0.1L, 1.5L},
        {Approximation::cauer, 6, {2, 0}, 0.1L, 1.5L},
        {Approximation::cauer, 6, {2, 2}, 0.1L, 1.5L},
        {Approximation::cauer, 4, {2, 2}, 1, 3},
    };
    Parameters params;
    for (const Case& c : cases) {
        const OrderRequest request{c.amax, 2 * c.amax, c.ws, c.a, c.even};
        const Real amin = attenuationAtStopbandEdge(request, c.n);
        const ZeroPlacement p = zeroPlacement(request, c.n);
        const std::string where = std::string(approximationName(c.a)) + " n " + std::to_string(c.n) + " px " +
                                  std::to_string(p.originZeros) + " py " + std::to_string(p.infinityZeros);
        TableItem item = testing::specifiedItem(c.n, p.originZeros, p.infinityZeros, c.amax, amin);
        computeItem(item, 1, params);
        ASSERT_FALSE(abortFlag) << where;
        const std::optional<Real> edge = stopbandEdge(item);
        ASSERT_TRUE(edge) << where;
        EXPECT_REAL_NEAR(*edge / c.ws, 1, 1e-12) << where << " Amin " << double(amin);
    }
}

// The edge is where the loss is Amin, and below it the loss is less.
TEST_F(StopbandEdge, IsWhereTheLossFirstReachesAmin) {
    TableItem item = testing::specifiedItem(7, 1, 1, 0.1L, 60);
    computeItem(item, 1, Parameters{});
    ASSERT_FALSE(abortFlag);
    const std::optional<Real> edge = stopbandEdge(item);
    ASSERT_TRUE(edge);
    EXPECT_GT(*edge, 1);
    // The ladder analysed as a circuit (normalized: the passband edge at 1).
    EXPECT_REAL_NEAR(testing::ladderAttenuation(item, *edge), 60, 1e-9);
    for (const Real w : {1.0L, 1.01L, (1 + *edge) / 2, *edge * (1 - 1e-6L)})
        EXPECT_LT(testing::ladderAttenuation(item, w), 60) << double(w);
}

}  // namespace
}  // namespace tabelor
