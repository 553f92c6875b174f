#include "common/approx/product/anchored_root.h"
#include "testing/real_near.h"

#include <cfenv>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace approx {
namespace {

// Points within a few units in the last place of 1 are told apart by their
// offsets; as plain reals they are the same number.
TEST(AnchoredPoint, DistancesOnOneAnchorKeepTheirDigits) {
    const Real tiny = std::ldexp(1.0L, -83);  // about 1E-25
    const AnchoredPoint a{1, 3 * tiny}, b{1, tiny};
    EXPECT_EQ(difference(a, b), 2 * tiny);
    EXPECT_EQ(a.value() - b.value(), 0);
    // Different anchors: the anchors' distance plus the offsets'.
    const AnchoredPoint c{0.25L, 0.5L};
    EXPECT_EQ(difference(a, c), 0.25L);
}

// u − r has its root at r; the search runs on the anchor of the end it lies
// nearer to, so a root 1E-22 from an edge comes out to full relative precision.
TEST(AnchoredRoot, FindsRootsNextToEitherAnchor) {
    struct Case {
        AnchoredPoint lo, hi, root;
    };
    const Case cases[] = {
        {{1, 0}, {1, 1e-18L}, {1, 3e-22L}},            // one anchor
        {{0.04L, 0}, {1, 0}, {1, -7e-22L}},             // just below the upper anchor
        {{0.04L, 0}, {1, 0}, {0.04L, 5e-23L}},          // just above the lower one
        {{0.04L, 0}, {1, 0}, {0.04L, 0.3L}},            // mid-band
    };
    for (const Case& c : cases) {
        const AnchoredFunction f = [&](const AnchoredPoint& u) { return numeric::FunctionValue{difference(u, c.root), 1}; };
        const auto root = anchoredRoot(f, c.lo, c.hi, c.lo, false);
        ASSERT_TRUE(root.has_value());
        EXPECT_EQ(root->anchor, c.root.anchor);
        EXPECT_REAL_NEAR(root->offset, c.root.offset, 8 * std::numeric_limits<Real>::epsilon() * std::fabs(c.root.offset))
            << "root " << double(c.root.anchor) << " + " << double(c.root.offset);
    }
}

// A bracket of the unit interval that ends at u = 1/2 exactly, where the
// function has a pole (the extrema of an even-order start include it), is
// searched below 1/2 without evaluating the pole.
TEST(AnchoredRoot, ABracketEndingWhereTheAnchorsPartIsNotSplitThere) {
    const AnchoredFunction secular = [](const AnchoredPoint& u) {
        const Real a = 1 / (u.value() - 0.3L), b = 1 / (u.value() - 0.5L);
        return numeric::FunctionValue{a + b, -a * a - b * b};
    };
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto root = anchoredRoot(secular, unitPoint(0.3L), unitPoint(0.5L), unitPoint(0.4L), true);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->anchor, 0);
    EXPECT_REAL_NEAR(root->value(), 0.4L, 4 * std::numeric_limits<Real>::epsilon());
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
}

}  // namespace
}  // namespace approx
