#include "common/approx/classical/extremum_polynomial.h"

#include "common/approx/initial_approximation.h"
#include "common/poly/polynomial.h"
#include "testing/real_near.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr Real trim = 1e-13L;

/// P, the Chebyshev start of order n with m zeros at the origin, and Qr, its trimmed reversal.
struct Ratio {
    Polynomial p, qr;
};
Ratio withReversal(int n, int m) {
    Ratio r{approx::chebyshevStart(n, m), approx::chebyshevStart(n, m)};
    reversePolynomial(r.qr);
    trimPolynomial(r.qr, trim);
    return r;
}

// P = T3 = 4w³ − 3w, Qr = 4 − 3w²: N = (12w² − 3)(4 − 3w²) − (4w³ − 3w)(−6w)
// = −12 + 39w² − 12w⁴; in u: −12 + 39u − 12u², roots (39 ± √945)/24.
TEST(ExtremumPolynomial, OfT3OverItsReversal) {
    const Ratio r = withReversal(3, 1);
    Polynomial n = approx::extremumNumerator(r.p, r.qr, trim);
    const Real expected[] = {-12, 0, 39, 0, -12};
    ASSERT_EQ(n.degree, 4);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(n.a[i] * n.cte, expected[i]) << i;

    approx::reduceToSquare(n, 0);
    ASSERT_EQ(n.degree, 2);
    EXPECT_EQ(n.a[0] * n.cte, -12);
    EXPECT_EQ(n.a[1] * n.cte, 39);
    EXPECT_EQ(n.a[2] * n.cte, -12);

    RootList roots;
    ASSERT_EQ(approx::findSortedRoots(n, roots, {}), RootFinding::found);
    const Real root945 = std::sqrt(945.0L);
    EXPECT_REAL_NEAR(roots.re[1], (39 - root945) / 24, 1e-18L);
    EXPECT_REAL_NEAR(roots.re[2], (39 + root945) / 24, 1e-18L);
    EXPECT_EQ(roots.im[1], 0);
}

// m = 0: N is odd, and the reduction w·N(w) in u has the root u = 0.
TEST(ExtremumPolynomial, EvenWithoutOriginZerosHasTheExtremumAtZero) {
    const Ratio r = withReversal(4, 0);
    const Polynomial n = approx::extremumNumerator(r.p, r.qr, trim);
    for (int i = 0; i <= n.degree; i += 2) EXPECT_EQ(n.a[i], 0) << "N is odd, a" << i;
    Polynomial reduced = n;
    approx::reduceToSquare(reduced, -1);
    EXPECT_EQ(reduced.degree, (n.degree + 1) / 2);
    EXPECT_EQ(reduced.a[0], 0);
    for (int i = 1; i <= reduced.degree; ++i) EXPECT_EQ(reduced.a[i], n.a[2 * i - 1]) << i;
    RootList roots;
    ASSERT_EQ(approx::findSortedRoots(reduced, roots, {}), RootFinding::found);
    EXPECT_EQ(roots.re[1], 0);
}

// multiband-approx's bands reduce from the lowest non-zero power: an even and
// an odd polynomial become polynomials in u = w².
TEST(ExtremumPolynomial, ReductionFromTheLowestNonZeroPower) {
    Polynomial even;  // 3w⁴ − 2w² + 5 → 3u² − 2u + 5
    even.degree = 4;
    even.a = {5, 0, -2, 0, 3};
    approx::reduceToSquare(even, approx::lowestNonZeroPower(even));
    ASSERT_EQ(even.degree, 2);
    EXPECT_EQ(even.a[0], 5);
    EXPECT_EQ(even.a[1], -2);
    EXPECT_EQ(even.a[2], 3);

    Polynomial odd;  // w⁵ + 4w³ → (w³)(w² + 4) → u + 4
    odd.degree = 5;
    odd.a = {0, 0, 0, 4, 0, 1};
    approx::reduceToSquare(odd, approx::lowestNonZeroPower(odd));
    ASSERT_EQ(odd.degree, 1);
    EXPECT_EQ(odd.a[0], 4);
    EXPECT_EQ(odd.a[1], 1);
}

// For any valid order, the reduced roots are the zeros of (P/Qr)′: the
// derivative of P/Qr, evaluated independently, vanishes at √u.
TEST(ExtremumPolynomial, ReducedRootsAreStationaryPointsOfTheRatio) {
    const int orders[][2] = {{5, 1}, {6, 2}, {7, 3}, {8, 0}};
    for (const auto& [n, m] : orders) {
        const Ratio r = withReversal(n, m);
        Polynomial reduced = approx::extremumNumerator(r.p, r.qr, trim);
        approx::reduceToSquare(reduced, m - 1);
        RootList roots;
        ASSERT_EQ(approx::findSortedRoots(reduced, roots, {}), RootFinding::found);
        int inBand = 0;
        for (int i = 1; i <= reduced.degree; ++i) {
            if (roots.im[i] != 0 || roots.re[i] <= 0 || roots.re[i] >= 1) continue;
            ++inBand;
            const Real w = std::sqrt(roots.re[i]);
            const Real h = 1e-7L;
            const Real slope =
                (evaluate(r.p, w + h) / evaluate(r.qr, w + h) - evaluate(r.p, w - h) / evaluate(r.qr, w - h)) / (2 * h);
            EXPECT_REAL_NEAR(slope, 0, 1e-9L) << n << "," << m << " w=" << static_cast<double>(w);
        }
        EXPECT_GT(inBand, 0) << n << "," << m;
    }
}

}  // namespace
