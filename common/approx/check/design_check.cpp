#include "common/approx/design_check.h"

#include "common/numeric/floating_point_traps.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace approx {

namespace {

bool before(const UnitPoint& a, const UnitPoint& b) { return difference(a, b) < 0; }

/// The point a fraction t of the way from lo to hi, in the variable that keeps it precise.
UnitPoint between(const UnitPoint& lo, const UnitPoint& hi, Real t) {
    if (lo.nearOne() && hi.nearOne())
        return UnitPoint::fromComplement(lo.complement + t * (hi.complement - lo.complement));
    return UnitPoint::fromValue(lo.value + t * (hi.value - lo.value));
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
std::vector<UnitPoint> makeBaseGrid(int complementDecades) {
    std::vector<UnitPoint> grid;
    for (int i = 1; i < uniformPoints; ++i) {
        const Real u = static_cast<Real>(i) / uniformPoints;  // exact, and so is 1 − u
        grid.push_back(UnitPoint{u, 1 - u});
    }
    for (int k = 1; k <= pointsPerDecade * complementDecades; ++k)
        grid.push_back(UnitPoint::fromComplement(std::pow(10.0L, -static_cast<Real>(k) / pointsPerDecade)));
    for (int k = 1; k <= pointsPerDecade * smallDecades; ++k)
        grid.push_back(UnitPoint::fromValue(std::pow(10.0L, -static_cast<Real>(k) / pointsPerDecade)));
    std::sort(grid.begin(), grid.end(), before);
    grid.erase(std::unique(grid.begin(), grid.end(),
                           [](const UnitPoint& a, const UnitPoint& b) { return difference(a, b) == 0; }),
               grid.end());
    // In 80 bits the values of the points nearest 1 round to 1 itself: the
    // coefficient form cannot tell them apart, the product form can.
    grid.erase(std::remove_if(grid.begin(), grid.end(), [](const UnitPoint& p) { return !(p.value > 0 && p.complement > 0); }),
               grid.end());
    return grid;
}

// The product form may scan to 1 − u = 1E-30 (its complements keep the
// distances exact there); the coefficient form's u ends about 1E-19 below 1.
constexpr int factoredComplementDecades = 30;
constexpr int coefficientComplementDecades = 19;

const std::vector<UnitPoint>& baseGrid(int complementDecades) {
    static const std::vector<UnitPoint> coefficient = makeBaseGrid(coefficientComplementDecades);
    static const std::vector<UnitPoint> factored = makeBaseGrid(factoredComplementDecades);
    return complementDecades <= coefficientComplementDecades ? coefficient : factored;
}

/// The base grid and a few points inside every interval between the zeros given.
std::vector<UnitPoint> scanGrid(const std::vector<UnitPoint>& zeros, int complementDecades) {
    const std::vector<UnitPoint>& base = baseGrid(complementDecades);
    std::vector<UnitPoint> inside;
    UnitPoint lo{0, 1};
    for (std::size_t k = 0; k <= zeros.size(); ++k) {
        const UnitPoint hi = k < zeros.size() ? zeros[k] : UnitPoint{1, 0};
        if (before(lo, hi)) {
            for (int i = 1; i < pointsPerInterval; ++i) inside.push_back(between(lo, hi, static_cast<Real>(i) / pointsPerInterval));
        }
        lo = hi;
    }
    std::sort(inside.begin(), inside.end(), before);
    std::vector<UnitPoint> grid;
    grid.reserve(base.size() + inside.size());
    std::merge(base.begin(), base.end(), inside.begin(), inside.end(), std::back_inserter(grid), before);
    grid.erase(std::remove_if(grid.begin(), grid.end(), [](const UnitPoint& p) { return !(p.value > 0 && p.complement > 0); }),
               grid.end());
    return grid;
}

/// The sign change of f between lo and hi (values fLo, fHi of opposite signs),
/// by the Illinois variant of regula falsi in the variable that keeps the
/// bracket precise: the complement where both ends lie in the upper half.
template <class F>
UnitPoint refine(const F& f, UnitPoint lo, Real fLo, UnitPoint hi, Real fHi) {
    const bool inComplement = lo.nearOne() && hi.nearOne();
    const auto variable = [inComplement](const UnitPoint& p) { return inComplement ? p.complement : p.value; };
    const auto point = [inComplement](Real t) { return inComplement ? UnitPoint::fromComplement(t) : UnitPoint::fromValue(t); };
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
std::vector<UnitPoint> signChanges(const F& f, const std::vector<UnitPoint>& grid) {
    std::vector<UnitPoint> found;
    Real lastValue = 0;
    UnitPoint last{0, 1};
    bool justZero = false;
    for (const UnitPoint& p : grid) {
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
    std::vector<UnitPoint> extrema;
    if (side.originZeros() == 0) extrema.push_back(UnitPoint{0, 1});  // w = 0: A/Br is even in w
    const auto stationarity = [&side](const UnitPoint& u) { return side.stationarity(u); };
    const std::vector<UnitPoint> inside = signChanges(stationarity, scanGrid(side.zeros(), complementDecades));
    extrema.insert(extrema.end(), inside.begin(), inside.end());
    if (static_cast<int>(extrema.size()) != side.expected()) {
        if (check.met()) {
            check.fault = DesignFault::extremumCount;
            check.side = which;
            check.found = static_cast<int>(extrema.size());
            check.expected = side.expected();
        }
        return;
    }
    for (int k = 1; k <= side.expected(); ++k) {
        const Real v = side.value(extrema[k - 1]);
        const Real t = targets[k];
        Real deviation = t == 0 ? std::fabs(v) : std::fabs(v - t) / std::fabs(t);
        if (std::isnan(deviation)) deviation = INFINITY;
        check.largestDeviation = std::max(check.largestDeviation, deviation);
        if (!(deviation <= designTolerance) && check.met()) {
            check.fault = DesignFault::targetMissed;
            check.side = which;
            check.extremum = k;
        }
    }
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

Real powerOf(Real w, int d) {
    Real p = 1;
    for (int i = 0; i < d; ++i) p *= w;
    return p;
}

struct FactoredModel {
    const FactoredSide& a;
    const FactoredSide& b;
    Real alpha;

    int originZeros() const { return a.originZeros; }
    int expected() const { return static_cast<int>(a.zeros.size()); }
    const std::vector<UnitPoint>& zeros() const { return a.zeros; }
    // u·A·g/w^d = (d/2)·Π(u − a) + u·Σ_i Π_{k≠i}(u − a_k) + u·Π(u − a)·Σ b/(1 − b·u):
    // no division by u − a, so it is smooth through the zeros of A.
    Real stationarity(const UnitPoint& u) const {
        Real product = 1, sumOfProducts = 0;
        for (const UnitPoint& z : a.zeros) {
            const Real factor = difference(u, z);
            sumOfProducts = sumOfProducts * factor + product;
            product *= factor;
        }
        Real reversed = 0;
        for (const UnitPoint& z : b.zeros) reversed += z.value / reversedFactor(z, u);
        return a.originZeros * product / 2 + u.value * (sumOfProducts + product * reversed);
    }
    Real value(const UnitPoint& u) const { return sideValue(a, b, alpha, u); }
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
std::vector<UnitPoint> locatedZeros(const UPolynomial& p) {
    FloatingPointTrapsSuspended quiet;
    return signChanges([&p](const UnitPoint& u) { return p.value(u.value); }, baseGrid(coefficientComplementDecades));
}

struct CoefficientModel {
    CoefficientModel(int side, Real s, UPolynomial numerator, UPolynomial reversed)
        : d(side), scale(s), p(std::move(numerator)), r(std::move(reversed)), located(locatedZeros(p)) {}

    int d;
    Real scale;  ///< α·A.cte/B.cte
    UPolynomial p, r;
    std::vector<UnitPoint> located;

    int originZeros() const { return d; }
    int expected() const { return static_cast<int>(p.c.size()) - 1; }
    const std::vector<UnitPoint>& zeros() const { return located; }
    // d·P·R + 2u·(P′·R − P·R′) = 2u·P·R·g.
    Real stationarity(const UnitPoint& point) const {
        const Real u = point.value;
        Real pv, pd, rv, rd;
        p.valueAndDerivative(u, pv, pd);
        r.valueAndDerivative(u, rv, rd);
        return d * pv * rv + 2 * u * (pd * rv - pv * rd);
    }
    Real value(const UnitPoint& point) const {
        const Real u = point.value;
        return scale * powerOf(std::sqrt(u), d) * p.value(u) / r.value(u);
    }
};

}  // namespace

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
