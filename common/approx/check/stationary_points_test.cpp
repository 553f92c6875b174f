#include "common/approx/check/stationary_points.h"

#include "common/numeric/polynomial_roots.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace approx {
namespace {

BasicPolynomial<numeric::PreciseReal> wide(std::initializer_list<Real> coefficients) {
    BasicPolynomial<numeric::PreciseReal> p;
    p.cte = 1;
    p.degree = static_cast<std::int16_t>(coefficients.size() - 1);
    int i = 0;
    for (Real c : coefficients) p.a[i++] = c;
    return p;
}

// X/Y = (u − a)(u − b)/w: (X/Y)′ = 0 where 3u² − (a + b)u − ab = 0, the
// positive root u = ((a + b) + √((a + b)² + 12ab))/6; the negative one is no
// frequency.
TEST(StationaryPoints, FindsTheClosedFormRootsOnly) {
    const Real a = 0.3L, b = 2.2L;
    const auto w = stationaryPoints(wide({a * b, 0, -(a + b), 0, 1}), wide({0, 1}));
    ASSERT_TRUE(w.has_value());
    ASSERT_EQ(w->size(), 1u);
    const Real u = ((a + b) + std::sqrt((a + b) * (a + b) + 12 * a * b)) / 6;
    EXPECT_REAL_NEAR(static_cast<Real>((*w)[0]), std::sqrt(u), 4e-19L);
}

// X proportional to Y has no stationary points to find.
TEST(StationaryPoints, NothingWhereTheNumeratorVanishes) {
    const auto x = wide({-1, 0, 1});
    EXPECT_FALSE(stationaryPoints(x, x).has_value());
}

// Roots recovered from the polynomial built from them: a real cluster and a
// complex pair, residuals at the rounding of 80 bits.
TEST(AberthRoots, RecoversKnownRoots) {
    const std::complex<Real> roots[] = {{0.5L, 0}, {0.5001L, 0}, {3, 0}, {-1, 2}, {-1, -2}};
    std::vector<Real> a{1};
    std::vector<std::complex<Real>> p{1};
    for (const auto& r : roots) {
        std::vector<std::complex<Real>> q(p.size() + 1, 0);
        for (std::size_t i = 0; i < p.size(); ++i) {
            q[i + 1] += p[i];
            q[i] -= r * p[i];
        }
        p = q;
    }
    a.clear();
    for (const auto& c : p) a.push_back(c.real());
    const numeric::AberthResult<Real> found = numeric::aberthRoots<Real>(a, {500, 1e-17L});
    ASSERT_TRUE(found.settled);
    for (const auto& r : roots) {
        Real nearest = 1;
        for (const auto& z : found.roots) nearest = std::min(nearest, std::abs(z - r));
        EXPECT_LT(nearest, 1e-14L) << r;
    }
}

}  // namespace
}  // namespace approx
