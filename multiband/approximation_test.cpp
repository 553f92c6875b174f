/*
 * Checks polynomial evaluation, the first spreading of the band zeros and the products X and Y on
 * cases small enough to work by hand. The last two tests start from the default bandpass, for
 * which applyDesign has already made the first approximation. They call buildXY themselves only
 * after changing the zeros at the origin.
 */
#include "multiband/approximation.h"
#include "common/poly/toolbox.h"
#include "testing/multiband_designs.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace multiband {
namespace {

TEST(EvaluatePolynomial, HornerWithTheConstantLast) {
    Polynomial p;
    p.degree = 2;
    p.a = {1, -3, 2};  // 2w² − 3w + 1
    p.cte = 0.5L;
    EXPECT_EQ(evaluatePolynomial(p, 0), 0.5L);
    // Horner gives (2·2 − 3)·2 + 1 = 3, and the constant then halves it to 1.5.
    EXPECT_EQ(evaluatePolynomial(p, 2), 1.5L);
    EXPECT_EQ(evaluatePolynomial(p, 1), 0);
}

// Zeros spread evenly: band 2 at 0.2 + (j − 0.5)·0.8/3, band 3 (up to 4 × 1.0) at 1 + (j − 0.5)·1.5.
TEST(InitialBandFactors, DefaultBandpassZerosSpreadOverTheirBands) {
    MultibandState state;
    designs::applyDesign(state, designs::defaultBandpass());
    EXPECT_EQ(state.band(3).upperEdge, 4.0L);

    const Polynomial& pass = state.band(2).factor;
    // Three zeros make degree 6, since each contributes a factor w² − w_j².
    ASSERT_EQ(pass.degree, 6);
    for (int j = 1; j <= 3; ++j) {
        const Real wj = 0.2L + (j - 0.5L) * 0.8L / 3;
        EXPECT_REAL_NEAR(evaluatePolynomial(pass, wj), 0, 1e-18L) << "zero " << j;
    }
    const Polynomial& stop = state.band(3).factor;
    ASSERT_EQ(stop.degree, 4);
    const Real v1 = 1.75L, v2 = 3.25L;
    // From (w² − v1²)(w² − v2²), the constant term is the product of the squares and the w² term
    // their negated sum.
    EXPECT_REAL_NEAR(stop.a[0], v1 * v1 * v2 * v2, 1e-15L);
    EXPECT_REAL_NEAR(stop.a[2], -(v1 * v1 + v2 * v2), 1e-15L);
    EXPECT_EQ(stop.a[4], 1);

    // A band without zeros keeps the constant 1.
    EXPECT_EQ(state.band(1).factor.degree, 0);
    EXPECT_EQ(state.band(1).factor.a[0], 1);
}

TEST(BuildXY, ProductsOfTheBandFactorsAndTheZerosAtTheOrigin) {
    MultibandState state;
    designs::applyDesign(state, designs::defaultBandpass());
    // X = band 2's factor; Y = w · band 1 (1) · band 3.
    EXPECT_EQ(state.polyX.degree, 6);
    // Band 3 gives 4 and the transmission zero at the origin 1.
    EXPECT_EQ(state.polyY.degree, 5);
    for (Real w : {0.1L, 0.7L, 2.5L}) {
        EXPECT_REAL_NEAR(evaluatePolynomial(state.polyX, w), evaluatePolynomial(state.band(2).factor, w), 1e-15L);
        EXPECT_REAL_NEAR(evaluatePolynomial(state.polyY, w), w * evaluatePolynomial(state.band(3).factor, w), 1e-12L);
    }
    EXPECT_EQ(state.polyY.a[0], 0);
    EXPECT_EQ(regX.degree, state.polyX.degree);
    EXPECT_EQ(regY.degree, state.polyY.degree);

    // X gains w², 6 + 2 = 8, and Y loses its factor w, 5 − 1 = 4, so the rebuild must start from
    // the band factors.
    state.originZeros = 2;
    state.originTransmissionZeros = 0;
    buildXY(state);
    EXPECT_EQ(state.polyX.degree, 8);
    EXPECT_EQ(state.polyY.degree, 4);
}

}  // namespace
}  // namespace multiband
