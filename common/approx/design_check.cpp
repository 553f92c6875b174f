#include "common/approx/design_check.h"

#include "common/console/console.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace approx {

namespace {

/// One side α·A/Br of a design as the scan sees it.
struct SideModel {
    int originZeros = 0;              ///< d: zeros of A at w = 0
    int expected = 0;                 ///< its extrema in 0 ≤ w < 1: the zeros of A in u
    std::vector<UnitPoint> zeros;     ///< the zeros of A in (0, 1) known or located, ascending
    /// Vanishes exactly at the stationary points of α·A/Br in 0 < u < 1, and
    /// changes sign there (a positive multiple of u·A·g, g = d/du log|A/Br|).
    std::function<Real(const UnitPoint&)> stationarity;
    std::function<Real(const UnitPoint&)> value;  ///< α·A(w)/Br(w)
};

bool before(const UnitPoint& a, const UnitPoint& b) { return difference(a, b) < 0; }

/// The point a fraction t of the way from lo to hi, in the variable that keeps it precise.
UnitPoint between(const UnitPoint& lo, const UnitPoint& hi, Real t) {
    if (lo.nearOne() && hi.nearOne())
        return UnitPoint::fromComplement(lo.complement + t * (hi.complement - lo.complement));
    return UnitPoint::fromValue(lo.value + t * (hi.value - lo.value));
}

// The grid: uniform in u, geometric in u towards 0 and in 1 − u towards 1
// (the extrema of a sharp function crowd there, within 1E-11 at order 21),
// and a few points inside every interval between zeros of A.
constexpr int uniformPoints = 512;
constexpr int pointsPerDecade = 40;
constexpr int smallDecades = 12;
constexpr int pointsPerInterval = 32;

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

const std::vector<UnitPoint>& baseGrid(int complementDecades) {
    static const std::vector<UnitPoint> coefficient = makeBaseGrid(19);
    static const std::vector<UnitPoint> factored = makeBaseGrid(30);
    return complementDecades <= 19 ? coefficient : factored;
}

/// The base grid and a few points inside every interval between the zeros given.
std::vector<UnitPoint> scanGrid(const std::vector<UnitPoint>& zeros, int complementDecades) {
    const std::vector<UnitPoint>& base = baseGrid(complementDecades);
    if (zeros.empty()) return base;
    std::vector<UnitPoint> inside;
    UnitPoint lo{0, 1};
    std::vector<UnitPoint> ends = zeros;
    ends.push_back(UnitPoint{1, 0});
    for (const UnitPoint& hi : ends) {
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

/// The sign change of f between lo and hi, by bisection to the last bit.
UnitPoint refine(const std::function<Real(const UnitPoint&)>& f, UnitPoint lo, UnitPoint hi, bool positiveAtLo) {
    for (int i = 0; i < 400; ++i) {
        const UnitPoint mid = between(lo, hi, 0.5L);
        if (difference(mid, lo) <= 0 || difference(hi, mid) <= 0) break;
        const Real v = f(mid);
        if (v == 0) return mid;
        if ((v > 0) == positiveAtLo) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return between(lo, hi, 0.5L);
}

/// The points of the grid where f vanishes or changes sign, refined.
std::vector<UnitPoint> signChanges(const std::function<Real(const UnitPoint&)>& f, const std::vector<UnitPoint>& grid) {
    std::vector<UnitPoint> found;
    int lastSign = 0;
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
        const int sign = v > 0 ? 1 : -1;
        if (lastSign != 0 && sign != lastSign && !justZero) found.push_back(refine(f, last, p, lastSign > 0));
        lastSign = sign;
        last = p;
        justZero = false;
    }
    return found;
}

/// The side's extrema found again, and how they meet the targets [1..expected].
void checkSide(const SideModel& side, const ExtremumArray& targets, Side which, int complementDecades,
               DesignCheck& check) {
    if (side.expected == 0) return;
    // Poles and overflows of the evaluation near the zeros are expected: they only decide signs.
    FloatingPointTrapsSuspended quiet;
    std::vector<UnitPoint> extrema;
    if (side.originZeros == 0) extrema.push_back(UnitPoint{0, 1});  // w = 0: A/Br is even in w
    const std::vector<UnitPoint> inside = signChanges(side.stationarity, scanGrid(side.zeros, complementDecades));
    extrema.insert(extrema.end(), inside.begin(), inside.end());
    if (static_cast<int>(extrema.size()) != side.expected) {
        if (check.met()) {
            check.fault = DesignFault::extremumCount;
            check.side = which;
            check.found = static_cast<int>(extrema.size());
            check.expected = side.expected;
        }
        return;
    }
    for (int k = 1; k <= side.expected; ++k) {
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

DesignCheck checkSides(const SideModel& x, const SideModel& y, const DesignSpecification& spec, bool settled,
                       int complementDecades) {
    DesignCheck check;
    checkSide(x, spec.xTargets, Side::x, complementDecades, check);
    checkSide(y, spec.yTargets, Side::y, complementDecades, check);
    if (!settled) check.fault = DesignFault::notSettled;
    return check;
}

// ---------------------------------------------------------------------------
// The product form, evaluated on its zeros (complements near u = 1 keep the
// distances exact there, so the scan may go on to 1 − u = 1E-30).

constexpr int factoredComplementDecades = 30;

Real powerOf(Real w, int d) {
    Real p = 1;
    for (int i = 0; i < d; ++i) p *= w;
    return p;
}

SideModel factoredModel(const FactoredSide& a, const FactoredSide& b, Real alpha) {
    SideModel side;
    side.originZeros = a.originZeros;
    side.expected = static_cast<int>(a.zeros.size());
    side.zeros = a.zeros;
    // u·A·g/w^d = (d/2)·Π(u − a) + u·Σ_i Π_{k≠i}(u − a_k) + u·Π(u − a)·Σ b/(1 − b·u):
    // no division by u − a, so it is smooth through the zeros of A.
    side.stationarity = [&a, &b](const UnitPoint& u) {
        const std::size_t h = a.zeros.size();
        Real product = 1, sumOfProducts = 0;
        for (std::size_t i = 0; i < h; ++i) {
            const Real factor = difference(u, a.zeros[i]);
            sumOfProducts = sumOfProducts * factor + product;
            product *= factor;
        }
        Real reversed = 0;
        for (const UnitPoint& z : b.zeros) reversed += z.value / reversedFactor(z, u);
        return a.originZeros * product / 2 + u.value * (sumOfProducts + product * reversed);
    };
    side.value = [&a, &b, alpha](const UnitPoint& u) { return sideValue(a, b, alpha, u); };
    return side;
}

// ---------------------------------------------------------------------------
// The coefficient form: A(w) = w^d·P(u) and Br(w) = R(u) from the coefficients
// of every second power (the optimization writes no others). In 80 bits u
// itself ends about 1E-19 below 1.

constexpr int coefficientComplementDecades = 19;

struct UPolynomial {
    std::vector<Real> c;  ///< c[j] multiplies u^j

    Real value(Real u) const {
        Real v = 0;
        for (std::size_t j = c.size(); j-- > 0;) v = v * u + c[j];
        return v;
    }
    Real derivative(Real u) const {
        Real v = 0;
        for (std::size_t j = c.size(); j-- > 1;) v = v * u + static_cast<Real>(j) * c[j];
        return v;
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

struct CoefficientSide {
    int d = 0;
    Real scale = 0;  ///< α·A.cte/B.cte
    UPolynomial p, r;
};

SideModel coefficientModel(const CoefficientSide& s, const std::vector<UnitPoint>& zeros) {
    SideModel side;
    side.originZeros = s.d;
    side.expected = static_cast<int>(s.p.c.size()) - 1;
    side.zeros = zeros;
    // d·P·R + 2u·(P′·R − P·R′) = 2u·P·R·g.
    side.stationarity = [&s](const UnitPoint& point) {
        const Real u = point.value;
        const Real p = s.p.value(u), r = s.r.value(u);
        return s.d * p * r + 2 * u * (s.p.derivative(u) * r - p * s.r.derivative(u));
    };
    side.value = [&s](const UnitPoint& point) {
        const Real u = point.value;
        return s.scale * powerOf(std::sqrt(u), s.d) * s.p.value(u) / s.r.value(u);
    };
    return side;
}

/// The zeros of P in (0, 1) where it changes sign, located on the grid alone.
std::vector<UnitPoint> locatedZeros(const UPolynomial& p) {
    FloatingPointTrapsSuspended quiet;
    return signChanges([&p](const UnitPoint& u) { return p.value(u.value); }, scanGrid({}, coefficientComplementDecades));
}

}  // namespace

DesignCheck checkDesign(const FactoredState& design, const DesignSpecification& spec, bool settled) {
    const SideModel x = factoredModel(design.x, design.y, spec.alpha);
    const SideModel y = factoredModel(design.y, design.x, spec.alpha);
    return checkSides(x, y, spec, settled, factoredComplementDecades);
}

DesignCheck checkDesign(const Polynomial& x, const Polynomial& y, const DesignSpecification& spec, bool settled) {
    const int n = spec.order;
    const CoefficientSide xs{spec.xOriginZeros, spec.alpha * x.cte / y.cte, inSquare(x, spec.xOriginZeros, n),
                             reversedInSquare(y, spec.yOriginZeros, n)};
    const CoefficientSide ys{spec.yOriginZeros, spec.alpha * y.cte / x.cte, inSquare(y, spec.yOriginZeros, n),
                             reversedInSquare(x, spec.xOriginZeros, n)};
    const SideModel xm = coefficientModel(xs, locatedZeros(xs.p));
    const SideModel ym = coefficientModel(ys, locatedZeros(ys.p));
    return checkSides(xm, ym, spec, settled, coefficientComplementDecades);
}

}  // namespace approx
