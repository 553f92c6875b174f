/*
 * Evaluates a ratio held by its zeros in two ways. Values and log-derivatives loop directly over
 * the groups in Real, taking u − z by difference() except in the form for v = 1/u. The wide
 * expansions start from 1 or w^d and multiply in one zero pair, then one group, at a time.
 * Throughout, a group's numerator flag selects its side, or its sign in the derivatives. Nothing
 * is cached, so the calls need no order.
 */
#include "common/approx/product/grouped_ratio.h"

#include "common/numeric/integer_power.h"

namespace approx {

namespace {

/// product := product · (w² − z) on the wide real.
void multiplyByZeroPair(BasicPolynomial<numeric::PreciseReal>& product, const numeric::PreciseReal& z) {
    const int n = product.degree;
    checkDegree(n + 2, "preciseGroup");
    // Runs downwards because the update is in place: a[i] needs the old a[i − 2], which an upward
    // pass would already have overwritten. From the constant 1, a[2] becomes 1, a[1] 0 and a[0]
    // −z.
    for (int i = n + 2; i >= 0; --i) {
        const numeric::PreciseReal shifted = i >= 2 ? product.a[i - 2] : numeric::PreciseReal(0);
        const numeric::PreciseReal kept = i <= n ? product.a[i] : numeric::PreciseReal(0);
        product.a[i] = shifted - z * kept;
    }
    product.degree = static_cast<std::int16_t>(n + 2);
}

BasicPolynomial<numeric::PreciseReal> preciseOne() {
    BasicPolynomial<numeric::PreciseReal> p;
    p.degree = 0;
    p.cte = 1;
    p.a[0] = 1;
    return p;
}

BasicPolynomial<numeric::PreciseReal> preciseProduct(const BasicPolynomial<numeric::PreciseReal>& x, const BasicPolynomial<numeric::PreciseReal>& y) {
    BasicPolynomial<numeric::PreciseReal> p;
    p.degree = static_cast<std::int16_t>(x.degree + y.degree);
    checkDegree(p.degree, "preciseSide");
    for (int i = 0; i <= x.degree; ++i) {
        // Groups hold only even powers of w, so many coefficients are 0 and their whole row can be
        // skipped.
        if (x.a[i] == 0) continue;
        for (int j = 0; j <= y.degree; ++j) p.a[i + j] += x.a[i] * y.a[j];
    }
    // Constants multiply apart from the coefficients, which stay monic.
    p.cte = x.cte * y.cte;
    return p;
}

}  // namespace

Real groupValue(const ZeroGroup& group, const AnchoredPoint& u) {
    Real p = group.scale;
    for (const AnchoredPoint& z : group.zeros) p *= difference(u, z);
    return p;
}

Real sideValue(const FactoredRatio& ratio, bool numerator, Real w, const AnchoredPoint& u, int skip) {
    Real p = numeric::integerPower(w, numerator ? ratio.numeratorOriginZeros : ratio.denominatorOriginZeros);
    for (std::size_t g = 0; g < ratio.groups.size(); ++g) {
        // The index skip counts the groups of both sides together, so one that names a group of
        // the other side leaves out nothing here.
        if (ratio.groups[g].numerator == numerator && static_cast<int>(g) != skip) p *= groupValue(ratio.groups[g], u);
    }
    return p;
}

int sideDegree(const FactoredRatio& ratio, bool numerator) {
    int degree = numerator ? ratio.numeratorOriginZeros : ratio.denominatorOriginZeros;
    for (const ZeroGroup& g : ratio.groups) {
        // Each z in u stands for the pair ±√z in w, hence two degrees.
        if (g.numerator == numerator) degree += 2 * static_cast<int>(g.zeros.size());
    }
    return degree;
}

numeric::FunctionValue logDerivative(const FactoredRatio& ratio, const AnchoredPoint& u) {
    numeric::FunctionValue g;
    const int origin = ratio.numeratorOriginZeros - ratio.denominatorOriginZeros;
    // With equal origin counts the term vanishes, and skipping it avoids dividing by u = 0.
    if (origin != 0) {
        const Real x = u.value();
        g.f = origin / (2 * x);
        g.derivative = -origin / (2 * x * x);
    }
    for (const ZeroGroup& group : ratio.groups) {
        const Real sign = group.numerator ? 1 : -1;
        for (const AnchoredPoint& z : group.zeros) {
            const Real r = 1 / difference(u, z);
            g.f += sign * r;
            g.derivative -= sign * r * r;
        }
    }
    return g;
}

numeric::FunctionValue logDerivativeAtInverse(const FactoredRatio& ratio, Real v) {
    // u/(u − z) = 1/(1 − z·v), whose derivative in v is z/(1 − z·v)².
    numeric::FunctionValue h;
    // Converted before halving, so an odd difference keeps its half: 1 gives 0.5, not 0. At v = 0
    // each zero then adds ±1, as in 0.5 + 2 − 3 = −0.5.
    h.f = Real(ratio.numeratorOriginZeros - ratio.denominatorOriginZeros) / 2;
    for (const ZeroGroup& group : ratio.groups) {
        const Real sign = group.numerator ? 1 : -1;
        for (const AnchoredPoint& zero : group.zeros) {
            const Real z = zero.value();
            const Real r = 1 / (1 - z * v);
            h.f += sign * r;
            h.derivative += sign * z * r * r;
        }
    }
    return h;
}

BasicPolynomial<numeric::PreciseReal> preciseGroup(const ZeroGroup& group) {
    BasicPolynomial<numeric::PreciseReal> p = preciseOne();
    for (const AnchoredPoint& z : group.zeros) multiplyByZeroPair(p, preciseValue(z));
    p.cte = group.scale;
    return p;
}

BasicPolynomial<numeric::PreciseReal> preciseSide(const FactoredRatio& ratio, bool numerator) {
    const int d = numerator ? ratio.numeratorOriginZeros : ratio.denominatorOriginZeros;
    BasicPolynomial<numeric::PreciseReal> p;
    p.degree = static_cast<std::int16_t>(d);
    checkDegree(d, "preciseSide");
    p.cte = 1;
    p.a[d] = 1;
    for (const ZeroGroup& group : ratio.groups) {
        if (group.numerator == numerator) p = preciseProduct(p, preciseGroup(group));
    }
    return p;
}

}  // namespace approx
