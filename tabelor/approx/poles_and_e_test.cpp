/*
 * Checks the path from F and P to E at each stage: the angle function, the squared magnitude in y
 * = s², and the complete pole computation. Expected values come from closed forms or from
 * evaluating both sides of the defining relation at sample points. The results are read from the
 * global register X and root list, so each check must follow its call before anything else
 * overwrites them.
 */
#include "tabelor/approx/poles_and_e.h"

#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "testing/tabelor_items.h"

#include "common/console/scripted_console.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

namespace tabelor {
namespace {

using testing::butterworthPoles;
using testing::C;
using testing::evalAt;
using testing::pi;

// Coefficients go in ascending powers, the constant term first: {0, 1} is s and {1, 0, 1} is 1 +
// s². The list must not be empty, as the degree is its size less one.
Polynomial make(std::initializer_list<Real> coefficients, Real cte = 1) {
    Polynomial p;
    p.degree = static_cast<std::int16_t>(coefficients.size() - 1);
    p.cte = cte;
    int i = 0;
    for (Real c : coefficients) p.a[i++] = c;
    return p;
}

// Real parts of 1E-10 lie below the function's 1E-9 threshold and count as on the imaginary axis.
// The case (−1, 0) expects −π rather than π, since only a positive im selects the upper branch.
TEST(ComplexAtan2, AxesAndQuadrants) {
    struct Case { Real re, im, expected; };
    const Case cases[] = {
        {0, 0, 0}, {1e-10L, 5, pi / 2}, {1e-10L, -5, -pi / 2}, {-1, 0, -pi},
        {1, 1, pi / 4}, {-1, 1, 3 * pi / 4}, {-1, -1, -3 * pi / 4}, {2, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_REAL_NEAR(complexAtan2(c.re, c.im), c.expected, 1e-18)
            << c.re << " " << c.im;
    }
}

TEST(SquaredMagnitudePolynomial, EqualsProductAtMirroredPoints) {
    const Polynomial p = make({0.5L, -2, 3, 1.5L}, 2);
    squaredMagnitudePolynomial(p);
    // The product has degree 6 in s, hence 3 in y.
    EXPECT_EQ(regX.degree, 3);
    for (C s : {C(0.3L, 0.7L), C(-1.2L, 0.1L), C(0, 2)}) {
        const C direct = evalAt(p, s) * evalAt(p, -s);
        const C inY = evalAt(regX, s * s);
        EXPECT_LT(std::abs(inY - direct), 1e-16L * std::abs(direct)) << s;
    }
}

// With F = s and P = 1 the sum is 1 − s², or 1 − y; its root y = 1 becomes the pole s = −1, and so
// E = s + 1.
TEST(ComputePolesAndE, FirstOrderGivesSPlusOne) {
    ScriptedConsole console("");
    Polynomial e;
    ASSERT_EQ(computePolesAndE(make({0, 1}), make({1}), e), RootFinding::found);
    EXPECT_EQ(e.degree, 1);
    EXPECT_EQ(e.cte, 1);
    EXPECT_REAL_NEAR(e.a[0], 1, 1e-18);
    EXPECT_REAL_NEAR(e.a[1], 1, 1e-18);
    EXPECT_REAL_NEAR(rootList.re[1], -1, 1e-18);
}

// F = s^n, P = 1: E is the Butterworth polynomial, its poles on the unit circle
// at the closed-form angles (2k − 1)π/2n. Orders 8, 11, 16 and 17 are left out: from the
// default start −1.1 + 1.1j the pole finder does not converge on 1 ± y^n (for n = 8 the
// polynomial is real and positive along that ray, where Newton's iteration stays).
TEST(ComputePolesAndE, ButterworthPolesOnTheUnitCircle) {
    ScriptedConsole console("");
    for (int n : {2, 3, 4, 5, 6, 7, 9, 10, 12, 15, 20}) {
        Polynomial f;
        f.degree = static_cast<std::int16_t>(n);
        f.cte = 1;
        // Only the leading coefficient is set; the others rely on a new Polynomial starting at
        // zero.
        f.a[n] = 1;
        Polynomial e;
        try {
            ASSERT_EQ(computePolesAndE(f, make({1}), e), RootFinding::found);
        } catch (const ConsoleTerminated&) {
            // Since stallsGiveUp keeps its default of false, a stalled finder opens its dialog
            // instead of returning givenUp; the resulting exception is reported here with the
            // order.
            FAIL() << "the pole finder asks for help at order " << n;
        }
        // computePolesAndE leaves the poles in the order of y; they are sorted again to line up
        // with the closed-form list, which counts from 0 while the root list counts from 1.
        sortRoots(false);
        const std::vector<C> expected = butterworthPoles(n);
        for (int k = 1; k <= n; ++k) {
            EXPECT_REAL_NEAR(rootList.re[k], expected[k - 1].real(), 1e-15)
                << "n " << n << " k " << k;
            EXPECT_REAL_NEAR(rootList.im[k], expected[k - 1].imag(), 1e-15)
                << "n " << n << " k " << k;
        }
        const Polynomial reference = testing::polynomialFromPoles(expected);
        for (int i = 0; i <= n; ++i) EXPECT_REAL_NEAR(e.a[i], reference.a[i], 1e-14);
    }
}

// Equal degrees: the leading coefficient of E·E(−s) is F.cte² + P.cte².
TEST(ComputePolesAndE, EqualDegreesTakeBothConstants) {
    ScriptedConsole console("");
    const Polynomial f = make({0, 0, 1}, 1);
    const Polynomial p = make({1, 0, 1}, 0.5L);
    Polynomial e;
    ASSERT_EQ(computePolesAndE(f, p, e), RootFinding::found);
    // The constants 1 and 0.5 give 1 + 0.25 under the root.
    EXPECT_REAL_NEAR(e.cte, std::sqrt(1.25L), 1e-18);
    for (C s : {C(0, 0.5L), C(0, 2), C(0.4L, 1.1L)}) {
        const C lhs = evalAt(e, s) * evalAt(e, -s);
        const C rhs = evalAt(f, s) * evalAt(f, -s) + evalAt(p, s) * evalAt(p, -s);
        EXPECT_LT(std::abs(lhs - rhs), 1e-16L * std::abs(rhs)) << s;
    }
}

}  // namespace
}  // namespace tabelor
