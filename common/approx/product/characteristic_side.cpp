#include "common/approx/factored_side.h"

#include "common/approx/initial_approximation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace approx {

FactoredSide initialFactoredSide(int n, int m) {
    const int k = chebyshevOrder(n, m);
    const int h = (n - m) / 2;
    FactoredSide side;
    side.originZeros = m;
    for (int i = 1; i <= h; ++i) {
        const Real theta = (2 * i - 1) * std::numbers::pi_v<Real> / (2 * k);
        const Real c = std::cos(theta), s = std::sin(theta);
        // cos² near 1 keeps its digits as 1 − sin².
        side.zeros.push_back(c * c >= 0.5L ? UnitPoint{c * c, s * s} : UnitPoint{c * c, 1 - c * c});
    }
    std::sort(side.zeros.begin(), side.zeros.end(),
              [](const UnitPoint& x, const UnitPoint& y) { return difference(x, y) < 0; });
    return side;
}

Real zerosProduct(const FactoredSide& a, const UnitPoint& u) {
    Real p = 1;
    for (const UnitPoint& z : a.zeros) p *= difference(u, z);
    return p;
}

Real normalization(const FactoredSide& a) {
    Real p = 1;
    for (const UnitPoint& z : a.zeros) p *= z.complement;
    return p;
}

Real reversedValue(const FactoredSide& b, const UnitPoint& u) {
    Real p = 1;
    for (const UnitPoint& z : b.zeros) p *= reversedFactor(z, u) / z.complement;
    return p;
}

Real sideValue(const FactoredSide& a, const FactoredSide& b, Real alpha, const UnitPoint& u) {
    const Real w = std::sqrt(u.value);
    Real wd = 1;
    for (int i = 0; i < a.originZeros; ++i) wd *= w;
    return alpha * wd * zerosProduct(a, u) / normalization(a) / reversedValue(b, u);
}

Polynomial expandedPolynomial(const FactoredSide& a, int n) {
    // Π (u − a_i) in u, then spread over the powers w^(d + 2j).
    std::vector<Real> c{1};
    for (const UnitPoint& z : a.zeros) {
        c.push_back(0);
        for (std::size_t j = c.size() - 1; j >= 1; --j) c[j] = c[j - 1] - z.value * c[j];
        c[0] = -z.value * c[0];
    }
    const Real scale = normalization(a);
    Polynomial p;
    p.degree = static_cast<std::int16_t>(n);
    p.cte = 1;
    for (std::size_t j = 0; j < c.size(); ++j) p.a[a.originZeros + 2 * j] = c[j] / scale;
    return p;
}

}  // namespace approx
