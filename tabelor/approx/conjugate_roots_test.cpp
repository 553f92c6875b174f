#include "tabelor/approx/conjugate_roots.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

namespace tabelor {
namespace {

using Roots = std::array<Real, maxPolynomialDegree + 1>;

// A pole finder's roots in the item's order (descending imaginary part), as
// rounding leaves them: a real pole with a stray imaginary part, partners
// that differ in their last digits, and roots that are no pair.
TEST(ConjugateRoots, RealRootsExactlyRealAndPartnersExactConjugates) {
    Roots re{}, im{};
    const Real pairs[][2] = {{-0.0499207088870794L, 0.998198050578131L}, {-0.2191067293458835L, 0.741033961150684L}};
    re[1] = pairs[0][0];
    im[1] = pairs[0][1];
    re[2] = pairs[1][0] * (1 + 2e-19L);
    im[2] = pairs[1][1];
    re[3] = -0.385344340275095L;
    im[3] = -2.2e-149L;
    re[4] = pairs[1][0];
    im[4] = -pairs[1][1] * (1 - 3e-19L);
    re[5] = pairs[0][0];
    im[5] = -pairs[0][1];
    makeConjugateSymmetric(re, im, 5);
    EXPECT_EQ(im[3], 0);
    EXPECT_FALSE(std::signbit(im[3]));
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(re[k], re[6 - k]) << k;
        EXPECT_EQ(im[k], -im[6 - k]) << k;
        EXPECT_REAL_NEAR(im[k], pairs[k - 1][1], 1e-15);
    }

    // Two different real roots and a root without a partner stay as they are.
    Roots r2{}, i2{};
    r2[1] = -1;
    i2[1] = 0.5L;
    r2[2] = -0.3L;
    r2[3] = -0.7L;
    makeConjugateSymmetric(r2, i2, 3);
    EXPECT_EQ(r2[2], -0.3L);
    EXPECT_EQ(r2[3], -0.7L);
    EXPECT_EQ(i2[1], 0.5L);
}

// The zeros of an even P(s) next to the jω axis are on it: no "-0.000…" real
// part in a listing; those of a P with odd powers keep their real parts.
TEST(ConjugateRoots, TransmissionZerosOfAnEvenPolynomialOnTheAxis) {
    TableItem item;
    item.order = 5;
    item.polyP.degree = 4;
    item.polyP.a[0] = 4.9L;
    item.polyP.a[2] = 4.7L;
    item.polyP.a[4] = 1;
    const Real w[] = {1.764288440908588915L, 1.253807568979584136L};
    item.zeroRe = {0, -1e-29L, 3e-30L, -2e-30L, 1e-29L};
    item.zeroIm = {0, w[0], w[1], -w[1] * (1 + 1e-19L), -w[0]};
    finishRoots(item);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(item.zeroRe[k], 0) << k;
        EXPECT_FALSE(std::signbit(item.zeroRe[k])) << k;
        EXPECT_EQ(item.zeroIm[k], -item.zeroIm[5 - k]) << k;
    }
    item.polyP.a[1] = 0.1L;
    item.zeroRe[1] = item.zeroRe[4] = -1e-3L;
    finishRoots(item);
    EXPECT_EQ(item.zeroRe[1], -1e-3L);
}

}  // namespace
}  // namespace tabelor
