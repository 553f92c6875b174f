#include "common/approx/check/design_check.h"

#include "common/numeric/floating_point_traps.h"
#include "common/numeric/integer_power.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace approx {

namespace {

/// The point a fraction t of the way from lo to hi, in the variable that keeps it precise.
AnchoredPoint between(const AnchoredPoint& lo, const AnchoredPoint& hi, Real t) {
    if (lo.anchor == 1 && hi.anchor == 1) {
        const Real c = complement(lo);
        return unitPointFromComplement(c + t * (complement(hi) - c));
    }
    return unitPoint(lo.value() + t * (hi.value() - lo.value()));
}

// The grid: uniform in u, geometric in u towards 0 and in 1 − u towards 1
// (the extrema of a sharp function crowd there, within 1E-11 at order 21),
// and points inside every interval between zeros of A, where the extrema lie
// one to an interval: those make the scan as fine as the design itself.
constexpr int uniformPoints = 32;
constexpr int pointsPerDecade = 4;
constexpr int smallDecades = 12;
constexpr int pointsPerInterval = 8;
// A sign change is refined until its bracket is this small a part of its
// distance to the nearer end of the unit interval: the value at a stationary
// point is then off by about the square of it.
constexpr Real refinedWidth = 1e-10L;
constexpr int refineIterations = 100;

/// The points that do not depend on the design, ascending, in the open interval (0, 1).
std::vector<AnchoredPoint> makeBaseGrid(int complementDecades) {
    std::vector<AnchoredPoint> grid;
    for (int i = 1; i < uniformPoints; ++i) {
        const Real u = static_cast<Real>(i) / uniformPoints;  // exact, and so is 1 − u
        grid.push_back(unitPoint(u));
    }
    for (int k = 1; k <= pointsPerDecade * complementDecades; ++k)
        grid.push_back(unitPointFromComplement(std::pow(10.0L, -static_cast<Real>(k) / pointsPerDecade)));
    for (int k = 1; k <= pointsPerDecade * smallDecades; ++k)
        grid.push_back(unitPoint(std::pow(10.0L, -static_cast<Real>(k) / pointsPerDecade)));
    std::sort(grid.begin(), grid.end(), before);
    grid.erase(std::unique(grid.begin(), grid.end(),
                           [](const AnchoredPoint& a, const AnchoredPoint& b) { return difference(a, b) == 0; }),
               grid.end());
    // In 80 bits the values of the points nearest 1 round to 1 itself: the
    // coefficient form cannot tell them apart, the product form can.
    grid.erase(std::remove_if(grid.begin(), grid.end(), [](const AnchoredPoint& p) { return !(p.value() > 0 && complement(p) > 0); }),
               grid.end());
    return grid;
}

// The product form may scan to 1 − u = 1E-30 (its complements keep the
// distances exact there); the coefficient form's u ends about 1E-19 below 1.
constexpr int factoredComplementDecades = 30;
constexpr int coefficientComplementDecades = 19;

const std::vector<AnchoredPoint>& baseGrid(int complementDecades) {
    static const std::vector<AnchoredPoint> coefficient = makeBaseGrid(coefficientComplementDecades);
    static const std::vector<AnchoredPoint> factored = makeBaseGrid(factoredComplementDecades);
    return complementDecades <= coefficientComplementDecades ? coefficient : factored;
}

/// The base grid and a few points inside every interval between the zeros given.
std::vector<AnchoredPoint> scanGrid(const std::vector<AnchoredPoint>& zeros, int complementDecades) {
    const std::vector<AnchoredPoint>& base = baseGrid(complementDecades);
    std::vector<AnchoredPoint> inside;
    AnchoredPoint lo{0, 0};
    for (std::size_t k = 0; k <= zeros.size(); ++k) {
        const AnchoredPoint hi = k < zeros.size() ? zeros[k] : AnchoredPoint{1, 0};
        if (before(lo, hi)) {
            for (int i = 1; i < pointsPerInterval; ++i) inside.push_back(between(lo, hi, static_cast<Real>(i) / pointsPerInterval));
        }
        lo = hi;
    }
    std::sort(inside.begin(), inside.end(), before);
    std::vector<AnchoredPoint> grid;
    grid.reserve(base.size() + inside.size());
    std::merge(base.begin(), base.end(), inside.begin(), inside.end(), std::back_inserter(grid), before);
    grid.erase(std::remove_if(grid.begin(), grid.end(), [](const AnchoredPoint& p) { return !(p.value() > 0 && complement(p) > 0); }),
               grid.end());
    return grid;
}

/// The sign change of f between lo and hi (values fLo, fHi of opposite signs),
/// by the Illinois variant of regula falsi in the variable that keeps the
/// bracket precise: the complement where both ends lie in the upper half.
template <class F>
AnchoredPoint refine(const F& f, const AnchoredPoint& lo, Real fLo, const AnchoredPoint& hi, Real fHi) {
    const bool inComplement = lo.anchor == 1 && hi.anchor == 1;
    const auto variable = [inComplement](const AnchoredPoint& p) { return inComplement ? complement(p) : p.value(); };
    const auto point = [inComplement](Real t) { return inComplement ? unitPointFromComplement(t) : unitPoint(t); };
    Real a = variable(lo), b = variable(hi);
    int retained = 0;  // −1: a was kept last time, +1: b
    for (int i = 0; i < refineIterations; ++i) {
        if (std::fabs(b - a) <= refinedWidth * std::min(std::fabs(a), std::fabs(b))) break;
        Real t = (a * fHi - b * fLo) / (fHi - fLo);
        if (!(t > std::min(a, b) && t < std::max(a, b))) t = a + (b - a) / 2;
        const Real ft = f(point(t));
        if (ft == 0) return point(t);
        if ((ft > 0) == (fLo > 0)) {
            a = t;
            fLo = ft;
            if (retained == 1) fHi /= 2;
            retained = 1;
        } else {
            b = t;
            fHi = ft;
            if (retained == -1) fLo /= 2;
            retained = -1;
        }
    }
    return point(a + (b - a) / 2);
}

/// The points of the grid where f vanishes or changes sign, refined.
template <class F>
std::vector<AnchoredPoint> signChanges(const F& f, const std::vector<AnchoredPoint>& grid) {
    std::vector<AnchoredPoint> found;
    Real lastValue = 0;
    AnchoredPoint last{0, 0};
    bool justZero = false;
    for (const AnchoredPoint& p : grid) {
        const Real v = f(p);
        if (std::isnan(v)) continue;
        if (v == 0) {
            found.push_back(p);
            justZero = true;
            continue;
        }
        if (lastValue != 0 && (v > 0) != (lastValue > 0) && !justZero) found.push_back(refine(f, last, lastValue, p, v));
        lastValue = v;
        last = p;
        justZero = false;
    }
    return found;
}

/// One side α·A/Br of a design as the scan sees it: Model has originZeros(),
/// expected() (its extrema in 0 ≤ w < 1, the zeros of A in u), zeros() (those
/// known or located in (0, 1), ascending), stationarity(u) (vanishing, with a
/// change of sign, exactly at the stationary points of α·A/Br in 0 < u < 1: a
/// positive multiple of u·A·g, g = d/du log|A/Br|) and value(u) (α·A/Br).
template <class Model>
void checkSide(const Model& side, const ExtremumArray& targets, Side which, int complementDecades, DesignCheck& check) {
    if (side.expected() == 0) return;
    // Poles and overflows of the evaluation near the zeros are expected: they only decide signs.
    FloatingPointTrapsSuspended quiet;
    std::vector<AnchoredPoint> extrema;
    if (side.originZeros() == 0) extrema.push_back(AnchoredPoint{0, 0});  // w = 0: A/Br is even in w
    const auto stationarity = [&side](const AnchoredPoint& u) { return side.stationarity(u); };
    const std::vector<AnchoredPoint> inside = signChanges(stationarity, scanGrid(side.zeros(), complementDecades));
    extrema.insert(extrema.end(), inside.begin(), inside.end());
    if (!check.counted(static_cast<int>(extrema.size()), side.expected(), which)) return;
    for (int k = 1; k <= side.expected(); ++k)
        check.compared(targetDeviation(side.value(extrema[k - 1]), targets[k]), k, which);
}

template <class Model>
DesignCheck checkSides(const Model& x, const Model& y, const DesignSpecification& spec, bool settled,
                       int complementDecades) {
    DesignCheck check;
    checkSide(x, spec.xTargets, Side::x, complementDecades, check);
    checkSide(y, spec.yTargets, Side::y, complementDecades, check);
    if (!settled) check.fault = DesignFault::notSettled;
    return check;
}

// ---------------------------------------------------------------------------
// The product form, evaluated on its zeros.

struct FactoredModel {
    const FactoredSide& a;
    const FactoredSide& b;
    Real alpha;

    int originZeros() const { return a.originZeros; }
    int expected() const { return static_cast<int>(a.zeros.size()); }
    const std::vector<AnchoredPoint>& zeros() const { return a.zeros; }
    // u·A·g/w^d = (d/2)·Π(u − a) + u·Σ_i Π_{k≠i}(u − a_k) + u·Π(u − a)·Σ b/(1 − b·u):
    // no division by u − a, so it is smooth through the zeros of A.
    Real stationarity(const AnchoredPoint& u) const {
        Real product = 1, sumOfProducts = 0;
        for (const AnchoredPoint& z : a.zeros) {
            const Real factor = difference(u, z);
            sumOfProducts = sumOfProducts * factor + product;
            product *= factor;
        }
        Real reversed = 0;
        for (const AnchoredPoint& z : b.zeros) reversed += z.value() / reversedFactor(z, u);
        return a.originZeros * product / 2 + u.value() * (sumOfProducts + product * reversed);
    }
    Real value(const AnchoredPoint& u) const { return sideValue(a, b, alpha, u); }
};

// ---------------------------------------------------------------------------
// The coefficient form: A(w) = w^d·P(u) and Br(w) = R(u) from the coefficients
// of every second power (the optimization writes no others).

struct UPolynomial {
    std::vector<Real> c;  ///< c[j] multiplies u^j

    Real value(Real u) const {
        Real v = 0;
        for (std::size_t j = c.size(); j-- > 0;) v = v * u + c[j];
        return v;
    }
    /// P(u) and P′(u) in one pass.
    void valueAndDerivative(Real u, Real& v, Real& d) const {
        v = 0;
        d = 0;
        for (std::size_t j = c.size(); j-- > 0;) {
            d = d * u + v;
            v = v * u + c[j];
        }
    }
};

/// P(u) with A(w) = w^d·P(u).
UPolynomial inSquare(const Polynomial& a, int d, int n) {
    UPolynomial p;
    for (int k = d; k <= n; k += 2) p.c.push_back(k <= a.degree ? a.a[k] : 0);
    return p;
}

/// R(u) with Br(w) = wⁿ·B(1/w) = R(u), B having dB zeros at the origin.
UPolynomial reversedInSquare(const Polynomial& b, int dB, int n) {
    UPolynomial p = inSquare(b, dB, n);
    std::reverse(p.c.begin(), p.c.end());
    return p;
}

/// The zeros of P in (0, 1) where it changes sign, located on the base grid alone.
std::vector<AnchoredPoint> locatedZeros(const UPolynomial& p) {
    FloatingPointTrapsSuspended quiet;
    return signChanges([&p](const AnchoredPoint& u) { return p.value(u.value()); }, baseGrid(coefficientComplementDecades));
}

struct CoefficientModel {
    CoefficientModel(int side, Real s, UPolynomial numerator, UPolynomial reversed)
        : d(side), scale(s), p(std::move(numerator)), r(std::move(reversed)), located(locatedZeros(p)) {}

    int d;
    Real scale;  ///< α·A.cte/B.cte
    UPolynomial p, r;
    std::vector<AnchoredPoint> located;

    int originZeros() const { return d; }
    int expected() const { return static_cast<int>(p.c.size()) - 1; }
    const std::vector<AnchoredPoint>& zeros() const { return located; }
    // d·P·R + 2u·(P′·R − P·R′) = 2u·P·R·g.
    Real stationarity(const AnchoredPoint& point) const {
        const Real u = point.value();
        Real pv, pd, rv, rd;
        p.valueAndDerivative(u, pv, pd);
        r.valueAndDerivative(u, rv, rd);
        return d * pv * rv + 2 * u * (pd * rv - pv * rd);
    }
    Real value(const AnchoredPoint& point) const {
        const Real u = point.value();
        return scale * numeric::integerPower(std::sqrt(u), d) * p.value(u) / r.value(u);
    }
};

}  // namespace

bool DesignCheck::counted(int foundHere, int expectedHere, Side where, int bandHere) {
    if (foundHere == expectedHere) return true;
    if (met()) {
        fault = DesignFault::extremumCount;
        side = where;
        band = bandHere;
        found = foundHere;
        expected = expectedHere;
    }
    return false;
}

void DesignCheck::compared(Real deviation, int k, Side where, int bandHere) {
    largestDeviation = std::max(largestDeviation, deviation);
    if (!(deviation <= designTolerance) && met()) {
        fault = DesignFault::targetMissed;
        side = where;
        band = bandHere;
        extremum = k;
    }
}

DesignCheck checkDesign(const FactoredState& design, const DesignSpecification& spec, bool settled) {
    const FactoredModel x{design.x, design.y, spec.alpha};
    const FactoredModel y{design.y, design.x, spec.alpha};
    return checkSides(x, y, spec, settled, factoredComplementDecades);
}

DesignCheck checkDesign(const Polynomial& x, const Polynomial& y, const DesignSpecification& spec, bool settled) {
    const int n = spec.order;
    const CoefficientModel xm(spec.xOriginZeros, spec.alpha * x.cte / y.cte, inSquare(x, spec.xOriginZeros, n),
                              reversedInSquare(y, spec.yOriginZeros, n));
    const CoefficientModel ym(spec.yOriginZeros, spec.alpha * y.cte / x.cte, inSquare(y, spec.yOriginZeros, n),
                              reversedInSquare(x, spec.xOriginZeros, n));
    return checkSides(xm, ym, spec, settled, coefficientComplementDecades);
}

}  // namespace approx
