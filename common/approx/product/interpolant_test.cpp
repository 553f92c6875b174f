#include "common/approx/product/interpolant.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

namespace approx {
namespace {

constexpr Real epsilon = std::numeric_limits<Real>::epsilon();

/// c·Π (u − z) at a point, from the anchors.
Real product(Real c, const std::vector<AnchoredPoint>& zeros, const AnchoredPoint& u) {
    Real p = c;
    for (const AnchoredPoint& z : zeros) p *= difference(u, z);
    return p;
}

/// A polynomial given by its zeros is recovered from its values at nodes that
/// separate them: the zeros to a few units in the last place of their offsets,
/// the leading coefficient to a few of its own. The second case crowds nodes
/// and zeros within 1E-17 of the anchor 1, where plain reals keep no digit.
TEST(Interpolant, RecoversAPolynomialFromItsValuesAtSeparatingNodes) {
    struct Case {
        Real c;
        std::vector<AnchoredPoint> zeros, nodes;
        Real zeroTolerance;
    };
    const Case cases[] = {
        {-2.5L, {{0.04L, 0.1L}, {0.04L, 0.3L}, {1, -0.2L}}, {{0.04L, 0}, {0.04L, 0.2L}, {1, -0.5L}, {1, 0}}, 64 * epsilon},
        {7e8L, {{1, 2e-18L}, {1, 9e-18L}, {1, 4e-17L}}, {{1, 0}, {1, 5e-18L}, {1, 2e-17L}, {1, 1e-16L}}, 64 * epsilon * 2e-18L},
    };
    for (const Case& c : cases) {
        std::vector<Real> values;
        for (const AnchoredPoint& t : c.nodes) values.push_back(product(c.c, c.zeros, t));
        const Interpolant p = interpolant(c.nodes, values);
        ASSERT_TRUE(p.found());
        ASSERT_EQ(p.zeros.size(), c.zeros.size());
        for (std::size_t j = 0; j < c.zeros.size(); ++j) {
            EXPECT_REAL_NEAR(difference(p.zeros[j], c.zeros[j]), 0, c.zeroTolerance) << "zero " << j;
        }
        EXPECT_REAL_NEAR(p.leadingCoefficient, c.c, 64 * epsilon * std::fabs(c.c));
    }
}

// Values that do not alternate have no real interpolant zero in every
// interval, values that are no numbers or merged nodes no interpolant at all;
// a value 0 makes its node a zero.
TEST(Interpolant, RefusesValuesWithoutAnInterpolantAndKeepsANodeOfValueZero) {
    const std::vector<AnchoredPoint> nodes{{0, 0}, {0, 0.5L}, {1, 0}};
    EXPECT_STREQ(interpolant(nodes, {1, 1, -1}).failure, targetsNotAlternatingReason);
    EXPECT_STREQ(interpolant(nodes, {1, INFINITY, -1}).failure, valuesOutOfRangeReason);
    // Extrema merged (targets of 0 drive them together): with the traps on, as
    // the programs run, their 0/0 ended the program.
    feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    const Interpolant merged = interpolant({{0, 0.5L}, {0, 0.5L}, {1, 0}}, {0, 0, 1});
    fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_STREQ(merged.failure, mergedExtremaReason);
    const Interpolant p = interpolant(nodes, {1, 0, 1});
    ASSERT_TRUE(p.found());
    ASSERT_EQ(p.zeros.size(), 2u);
    EXPECT_EQ(p.zeros[0].offset, 0.5L);  // (2u − 1)² through 1, 0, 1: a double zero at 1/2
    EXPECT_REAL_NEAR(p.zeros[1].value(), 0.5L, 1e-9L);
}

}  // namespace
}  // namespace approx
