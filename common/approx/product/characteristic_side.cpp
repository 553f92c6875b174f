/*
 * Builds one side from its zeros and evaluates it as products over them. The factors come from
 * anchored differences and complements, which keep their digits where points crowd towards u = 1.
 * The value of a side is its zeros' product over its normalization, divided by the reversal of the
 * other side.
 */
#include "common/approx/product/characteristic_side.h"

#include "common/approx/initial_approximation.h"
#include "common/numeric/integer_power.h"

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
        // cos² near 1 keeps its digits as 1 − sin², on the anchor 1.
        side.zeros.push_back(c * c >= 0.5L ? AnchoredPoint{1, -(s * s)} : AnchoredPoint{0, c * c});
    }
    // The angles rise with i, so the squared cosines come out falling: k = 4 gives about 0.854,
    // then 0.146.
    std::sort(side.zeros.begin(), side.zeros.end(), before);
    return side;
}

Real zerosProduct(const FactoredSide& a, const AnchoredPoint& u) {
    Real p = 1;
    for (const AnchoredPoint& z : a.zeros) p *= difference(u, z);
    return p;
}

Real normalization(const FactoredSide& a) {
    Real p = 1;
    for (const AnchoredPoint& z : a.zeros) p *= complement(z);
    return p;
}

Real reversedValue(const FactoredSide& b, const AnchoredPoint& u) {
    Real p = 1;
    // Each quotient is 1 + b(1 − u)/(1 − b), at least 1 on the unit interval; a zero at u = 1
    // would make the divisor 0.
    for (const AnchoredPoint& z : b.zeros) p *= reversedFactor(z, u) / complement(z);
    return p;
}

Real sideValue(const FactoredSide& a, const FactoredSide& b, Real alpha, const AnchoredPoint& u) {
    const Real wd = numeric::integerPower(std::sqrt(u.value()), a.originZeros);
    return alpha * wd * zerosProduct(a, u) / normalization(a) / reversedValue(b, u);
}

Polynomial expandedPolynomial(const FactoredSide& a, int n) {
    // Π (u − a_i) in u, then spread over the powers w^(d + 2j).
    std::vector<Real> c{1};
    for (const AnchoredPoint& z : a.zeros) {
        const Real zero = z.value();
        c.push_back(0);
        // Runs downwards so that c[j − 1] is still the old coefficient. Zeros 0.25 and 0.5 give
        // {−0.25, 1}, then {0.125, −0.75, 1}.
        for (std::size_t j = c.size() - 1; j >= 1; --j) c[j] = c[j - 1] - zero * c[j];
        c[0] = -zero * c[0];
    }
    const Real scale = normalization(a);
    Polynomial p;
    p.degree = static_cast<std::int16_t>(n);
    p.cte = 1;
    for (std::size_t j = 0; j < c.size(); ++j) p.a[a.originZeros + 2 * j] = c[j] / scale;
    return p;
}

}  // namespace approx
