#include "common/approx/product/precise_characteristic.h"

#include "common/numeric/bracketed_root.h"

#include <cmath>
#include <limits>

namespace approx {

namespace {

using P = numeric::PreciseReal;

// From an 80-bit estimate Newton's steps reach the wide real's digits in three.
constexpr int edgePolishSteps = 8;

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

/// base^(k/2) for a count k of zeros at the origin: k/2 is an integer or a half
/// integer, so ⌊k/2⌋ products and, for odd k, one square root give it, where
/// the general power takes an exponential and a logarithm on the wide real.
P halfIntegerPower(const P& base, int k) {
    using boost::multiprecision::sqrt;
    P power = k % 2 != 0 ? P(sqrt(base)) : P(1);
    for (int i = 0; i < k / 2; ++i) power *= base;
    return power;
}

/// y(u) = α·w^px·Π (u − a)/Π (1 − a) · Π (1 − b)/Π (1 − b·u) and its derivative in u.
numeric::BasicFunctionValue<P> functionMinusOne(const PreciseSide& x, const PreciseSide& y, const P& alpha, const P& u) {
    P value = alpha * halfIntegerPower(u, x.originZeros);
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

/// The same function in the complement t = 1 − u, small where the passband
/// edge of a high order lies: with c = 1 − a and d = 1 − b
/// exact, y = α·(1 − t)^(px/2)·Π (1 − t/c)·Π d/(d + b·t) keeps every digit of
/// t where u − a and 1 − b·u near u = 1 would cancel them.
struct ComplementSides {
    Real halfOriginZeros = 0;
    std::vector<Real> c, b, d;  ///< 1 − a of X's zeros; b and 1 − b of Y's
    P alpha;
    const PreciseSide* x = nullptr;
    const PreciseSide* y = nullptr;
};

ComplementSides complementSides(const PreciseSide& x, const PreciseSide& y, const P& alpha) {
    ComplementSides s;
    s.halfOriginZeros = Real(x.originZeros) / 2;
    for (const P& c : x.complements) s.c.push_back(static_cast<Real>(c));
    for (std::size_t j = 0; j < y.zeros.size(); ++j) {
        s.b.push_back(static_cast<Real>(y.zeros[j]));
        s.d.push_back(static_cast<Real>(y.complements[j]));
    }
    s.alpha = alpha;
    s.x = &x;
    s.y = &y;
    return s;
}

/// ln y(t) in 80 bits and its derivative: decreasing from ln α at t = 0 to −∞ at
/// the last zero of X.
numeric::FunctionValue logFunctionInComplement(const ComplementSides& s, Real logAlpha, Real t) {
    Real value = logAlpha + s.halfOriginZeros * std::log1p(-t);
    Real derivative = -s.halfOriginZeros / (1 - t);
    for (const Real c : s.c) {
        value += std::log1p(-t / c);
        derivative -= 1 / (c - t);
    }
    for (std::size_t j = 0; j < s.b.size(); ++j) {
        value -= std::log1p(s.b[j] * t / s.d[j]);
        derivative -= s.b[j] / (s.d[j] + s.b[j] * t);
    }
    return {value, derivative};
}

/// y(t) − 1 on the wide real and its derivative in t.
numeric::BasicFunctionValue<P> functionMinusOneInComplement(const ComplementSides& s, const P& t) {
    const PreciseSide& x = *s.x;
    const PreciseSide& y = *s.y;
    P value = s.alpha * halfIntegerPower(1 - t, x.originZeros);
    P logDerivative = -P(x.originZeros) / (2 * (1 - t));
    for (const P& c : x.complements) {
        value *= (c - t) / c;
        logDerivative -= 1 / (c - t);
    }
    for (std::size_t j = 0; j < y.zeros.size(); ++j) {
        const P denominator = y.complements[j] + y.zeros[j] * t;
        value *= y.complements[j] / denominator;
        logDerivative -= y.zeros[j] / denominator;
    }
    return {value - 1, value * logDerivative};
}

/// The passband edge's complement 1 − u: found in 80 bits on ln y (as smooth
/// near u = 1 as anywhere), then polished by Newton's steps on the wide real,
/// each doubling its digits. Nothing where the 80-bit root is not found or
/// the polish leaves the bracket (0, upper) or does not settle.
std::optional<P> edgeComplement(const PreciseSide& x, const PreciseSide& y, const P& alpha, const P& upper) {
    using boost::multiprecision::abs;
    using boost::multiprecision::log;
    const ComplementSides s = complementSides(x, y, alpha);
    const Real logAlpha = static_cast<Real>(log(alpha));
    const Real hi = static_cast<Real>(upper);
    if (!(logAlpha > 0) || !(hi > 0)) return std::nullopt;
    const auto f = [&](const Real& t) { return logFunctionInComplement(s, logAlpha, t); };
    const auto estimate = numeric::bracketedRoot<Real>(f, 0, hi, 0, true);
    if (!estimate || !(*estimate > 0)) return std::nullopt;
    // After a move m the error is about m² times a modest factor: a move below
    // the square root of the wide real's resolution (with a margin of a
    // thousand) leaves t settled.
    const P lastMove = sqrt(8 * std::numeric_limits<P>::epsilon()) / 1000;
    P t = *estimate;
    for (int step = 0; step < edgePolishSteps; ++step) {
        const numeric::BasicFunctionValue<P> v = functionMinusOneInComplement(s, t);
        const P move = v.f / v.derivative;
        t -= move;
        if (!(t > 0 && t < upper)) return std::nullopt;
        if (abs(move) <= lastMove * t) return t;
    }
    return std::nullopt;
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
        if (!(functionMinusOne(x, y, a, P(1)).f > 0)) return std::nullopt;
        const P lo = x.zeros.empty() ? P(0) : x.zeros.back();
        const P upper = x.complements.empty() ? P(1) : x.complements.back();
        if (const std::optional<P> t = edgeComplement(x, y, a, upper)) {
            wp = sqrt(1 - *t);
        } else {
            // Bisection on the wide real where the complement's root is not found.
            const auto f = [&](const P& u) { return functionMinusOne(x, y, a, u); };
            const auto edge = numeric::bracketedRoot<P>(f, lo, P(1), P(1), false);
            if (!edge) return std::nullopt;
            wp = sqrt(*edge);
        }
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
