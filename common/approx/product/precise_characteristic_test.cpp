#include "common/approx/product/precise_characteristic.h"

#include "testing/held_elliptic_design.h"

#include <gtest/gtest.h>

#include <string>

namespace approx {
namespace {

using P = numeric::PreciseReal;

/// y(u) = α·u^(px/2)·Π (u − a)/(1 − a)·Π (1 − b)/(1 − b·u) of a held design on
/// the wide real, each zero as its anchor plus its offset.
P heldFunction(const FactoredState& design, const P& alpha, const P& u) {
    using boost::multiprecision::pow;
    P value = alpha * pow(u, P(design.x.originZeros) / 2);
    for (const AnchoredPoint& z : design.x.zeros) value *= (u - preciseValue(z)) / preciseComplement(z);
    for (const AnchoredPoint& z : design.y.zeros) value *= preciseComplement(z) / (1 - preciseValue(z) * u);
    return value;
}

// The passband edge of a held design is where its function reaches 1 to the
// wide real's digits, at the high orders where it lies next to w = 1 as at
// the low ones, odd and even, with zeros at the origin and at infinity.
TEST(PreciseCharacteristic, PassbandEdgeIsWhereTheFunctionReachesOne) {
    struct Case { int n, px, py; Real amax, amin; };
    const Case cases[] = {{3, 1, 1, 0.1L, 20}, {9, 1, 1, 0.5L, 60}, {15, 1, 1, 1, 40}, {21, 1, 1, 3, 20},
                          {21, 1, 1, 0.1L, 100}, {20, 0, 2, 1, 60}, {12, 2, 2, 0.5L, 50}, {10, 0, 0, 1, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " px " + std::to_string(c.px) + " py " + std::to_string(c.py));
        const auto exact = testing_support::cauerDesign(c.n, c.px, c.py, c.amax, c.amin);
        ASSERT_TRUE(exact);
        const FactoredState design = testing_support::heldEllipticDesign(*exact, c.px, c.py);
        const Real alpha = static_cast<Real>(sqrt(testing_support::discrimination(c.amax, c.amin)));
        const auto k = preciseCharacteristic(design, c.n, alpha, 1, true);
        ASSERT_TRUE(k);
        const P u = k->passbandEdge * k->passbandEdge;
        // 1E-101 to 1E-96, and 4.5E-90 at order 21, 3 dB / 20 dB, where the
        // function's slope at the edge magnifies the last digit of wp².
        EXPECT_LT(static_cast<Real>(abs(heldFunction(design, P(alpha), u) - 1)), 1e-88L);
        // The held zeros are the reference's rounded to 80 bits: so is the edge.
        EXPECT_LT(static_cast<Real>(abs(k->passbandEdge / P(exact->passbandEdge) - 1)), 1e-17L);
        // Not moved, the edge stays at w = 1.
        EXPECT_EQ(preciseCharacteristic(design, c.n, alpha, 1, false)->passbandEdge, 1);
    }
}

}  // namespace
}  // namespace approx
