#include "common/approx/product/precise_characteristic.h"

#include "common/numeric/bracketed_root.h"

namespace approx {

namespace {

using P = numeric::PreciseReal;

struct PreciseSide {
    int originZeros = 0;
    std::vector<P> zeros, complements;
};

PreciseSide preciseSide(const FactoredSide& side) {
    PreciseSide s;
    s.originZeros = side.originZeros;
    for (const AnchoredPoint& z : side.zeros) {
        s.zeros.push_back(preciseValue(z));
        s.complements.push_back(preciseComplement(z));
    }
    return s;
}

/// y(u) = α·w^px·Π (u − a)/Π (1 − a) · Π (1 − b)/Π (1 − b·u) and its derivative in u.
numeric::BasicFunctionValue<P> functionMinusOne(const PreciseSide& x, const PreciseSide& y, const P& alpha, const P& u) {
    using boost::multiprecision::pow;
    P value = alpha * pow(u, P(x.originZeros) / 2);
    P logDerivative = P(x.originZeros) / (2 * u);
    for (std::size_t i = 0; i < x.zeros.size(); ++i) {
        value *= (u - x.zeros[i]) / x.complements[i];
        logDerivative += 1 / (u - x.zeros[i]);
    }
    for (std::size_t j = 0; j < y.zeros.size(); ++j) {
        value *= y.complements[j] / (1 - y.zeros[j] * u);
        logDerivative += y.zeros[j] / (1 - y.zeros[j] * u);
    }
    return {value - 1, value * logDerivative};
}

}  // namespace

std::optional<PreciseCharacteristic> preciseCharacteristic(const FactoredState& design, int order, Real alpha,
                                                           Real epsilon, bool normalize) {
    using boost::multiprecision::sqrt;
    const PreciseSide x = preciseSide(design.x);
    const PreciseSide y = preciseSide(design.y);
    const P a = alpha;
    P wp = 1;
    if (normalize) {
        // Between the last zero of X and w = 1 the function rises from 0 to α without an extremum.
        const P lo = x.zeros.empty() ? P(0) : x.zeros.back();
        const auto f = [&](const P& u) { return functionMinusOne(x, y, a, u); };
        const auto edge = numeric::bracketedRoot<P>(f, lo, P(1), P(1), false);
        if (!edge || !(functionMinusOne(x, y, a, P(1)).f > 0)) return std::nullopt;
        wp = sqrt(*edge);
    }
    const P wp2 = wp * wp;
    PreciseCharacteristic k;
    k.order = order;
    k.originZeros = x.originZeros;
    k.passbandEdge = wp;
    for (const P& z : x.zeros) k.fRoots.push_back(z / wp2);
    for (const P& b : y.zeros) k.pRoots.push_back(1 / (b * wp2));
    // c = Π (1 − a)·Π b/(ε·α·wp^(n − 2hy)·Π (1 − b)): K(jw)/ε = α·X/Yr after the scaling.
    P c = 1;
    for (const P& ca : x.complements) c *= ca;
    for (std::size_t j = 0; j < y.zeros.size(); ++j) c *= y.zeros[j] / y.complements[j];
    c /= P(epsilon) * a;
    const int scalePower = order - 2 * static_cast<int>(y.zeros.size());
    for (int i = 0; i < scalePower; ++i) c /= wp;
    k.pConstant = c;
    return k;
}

namespace {

/// s^d·Π (s² + r_i), monic, cte given.
BasicPolynomial<P> evenProduct(int d, const std::vector<P>& roots, const P& cte) {
    std::vector<P> c{P(1)};
    for (const P& r : roots) {
        c.push_back(P(0));
        for (std::size_t j = c.size() - 1; j >= 1; --j) c[j] = c[j - 1] + r * c[j];
        c[0] = r * c[0];
    }
    BasicPolynomial<P> p;
    p.degree = static_cast<std::int16_t>(d + 2 * roots.size());
    p.cte = cte;
    for (std::size_t j = 0; j < c.size(); ++j) p.a[d + 2 * j] = c[j];
    return p;
}

}  // namespace

BasicPolynomial<numeric::PreciseReal> precisePolynomialF(const PreciseCharacteristic& k) {
    return evenProduct(k.originZeros, k.fRoots, P(1));
}

BasicPolynomial<numeric::PreciseReal> precisePolynomialP(const PreciseCharacteristic& k) {
    return evenProduct(0, k.pRoots, k.pConstant);
}

}  // namespace approx
