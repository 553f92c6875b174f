#include "common/approx/extremum_polynomial.h"

#include "common/approx/initial_approximation.h"
#include "common/poly/polynomial.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

/// X = P, Y = Qr = the trimmed reversal of P, as the symmetric program sets them.
void loadWithReversal(int n, int m) {
    approx::initialApproximation(n, m);
    regY = regX;
    reversePolynomial(regY);
    trimPolynomial(regY);
}

// P = T3 = 4w³ − 3w, Qr = 4 − 3w²: N = (12w² − 3)(4 − 3w²) − (4w³ − 3w)(−6w)
// = −12 + 39w² − 12w⁴; in u: −12 + 39u − 12u², roots (39 ± √945)/24.
TEST(ExtremumPolynomial, OfT3OverItsReversal) {
    loadWithReversal(3, 1);
    const Polynomial qr = regY;
    approx::extremumPolynomial();
    const Real n[] = {-12, 0, 39, 0, -12};
    ASSERT_EQ(regX.degree, 4);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(regX.a[i] * regX.cte, n[i]) << i;
    EXPECT_EQ(regY.degree, qr.degree);
    for (int i = 0; i <= qr.degree; ++i) EXPECT_EQ(regY.a[i], qr.a[i]) << "Y ends as Qr, a" << i;

    approx::reduceToSquare(regX, 0);
    ASSERT_EQ(regX.degree, 2);
    EXPECT_EQ(regX.a[0] * regX.cte, -12);
    EXPECT_EQ(regX.a[1] * regX.cte, 39);
    EXPECT_EQ(regX.a[2] * regX.cte, -12);

    ASSERT_EQ(approx::findSortedRoots(), RootFinding::found);
    const Real root945 = std::sqrt(945.0L);
    EXPECT_NEAR(static_cast<double>(rootList.re[1] - (39 - root945) / 24), 0.0, 1e-17);
    EXPECT_NEAR(static_cast<double>(rootList.re[2] - (39 + root945) / 24), 0.0, 1e-17);
    EXPECT_EQ(rootList.im[1], 0);
}

// m = 0: N is odd, and the reduction w·N(w) in u has the root u = 0.
TEST(ExtremumPolynomial, EvenWithoutOriginZerosHasTheExtremumAtZero) {
    loadWithReversal(4, 0);
    approx::extremumPolynomial();
    for (int i = 0; i <= regX.degree; i += 2) EXPECT_EQ(regX.a[i], 0) << "N is odd, a" << i;
    const Polynomial n = regX;
    approx::reduceToSquare(regX, -1);
    EXPECT_EQ(regX.degree, (n.degree + 1) / 2);
    EXPECT_EQ(regX.a[0], 0);
    for (int i = 1; i <= regX.degree; ++i) EXPECT_EQ(regX.a[i], n.a[2 * i - 1]) << i;
    ASSERT_EQ(approx::findSortedRoots(), RootFinding::found);
    EXPECT_EQ(rootList.re[1], 0);
}

// For any valid order, the reduced roots are the zeros of (P/Qr)′: the
// derivative of P/Qr, evaluated independently, vanishes at √u.
TEST(ExtremumPolynomial, ReducedRootsAreStationaryPointsOfTheRatio) {
    const int orders[][2] = {{5, 1}, {6, 2}, {7, 3}, {8, 0}};
    for (const auto& [n, m] : orders) {
        loadWithReversal(n, m);
        const Polynomial p = regX, qr = regY;
        approx::extremumPolynomial();
        approx::reduceToSquare(regX, m - 1);
        ASSERT_EQ(approx::findSortedRoots(), RootFinding::found);
        int inBand = 0;
        for (int i = 1; i <= regX.degree; ++i) {
            if (rootList.im[i] != 0 || rootList.re[i] <= 0 || rootList.re[i] >= 1) continue;
            ++inBand;
            const Real w = std::sqrt(rootList.re[i]);
            const Real h = 1e-7L;
            const Real slope = (evaluate(p, w + h) / evaluate(qr, w + h) - evaluate(p, w - h) / evaluate(qr, w - h)) / (2 * h);
            EXPECT_NEAR(static_cast<double>(slope), 0.0, 1e-9) << n << "," << m << " w=" << static_cast<double>(w);
        }
        EXPECT_GT(inBand, 0) << n << "," << m;
    }
}

}  // namespace
