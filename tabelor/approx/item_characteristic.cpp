#include "tabelor/approx/item_characteristic.h"

#include "common/approx/product/side_extrema.h"
#include "common/approx/product/characteristic_side.h"

#include <cmath>

namespace tabelor {

namespace {

/// Bisections on an interval end when its middle is one of its ends.
constexpr int bisectionLimit = 200;

struct ValueAndSlope {
    Real value = 0, slope = 0;
};

/// Σ c[i]·v^i and its derivative by Horner's rule.
ValueAndSlope horner(const std::array<Real, maxPolynomialDegree + 1>& c, int degree, Real v) {
    ValueAndSlope r;
    for (int i = degree; i >= 0; --i) {
        r.slope = r.slope * v + r.value;
        r.value = r.value * v + c[i];
    }
    return r;
}

/// Br(v) = v^m·B(1/v), m the degree of B (the order n): its coefficients in reverse order.
std::array<Real, maxPolynomialDegree + 1> reversedCoefficients(const Polynomial& b) {
    std::array<Real, maxPolynomialDegree + 1> r{};
    for (int i = 0; i <= b.degree; ++i) r[b.degree - i] = b.a[i];
    return r;
}

/// Br(v) = Σ b[m−i]·v^i by Horner's rule, the coefficients taken in reverse
/// order where they stand (as horner on reversedCoefficients(b), without the copy).
Real reversedHorner(const Polynomial& b, Real v) {
    Real value = 0;
    for (int i = 0; i <= b.degree; ++i) value = value * v + b.a[i];
    return value;
}

/// u = w² on the nearer of the anchors 0 and 1, its complement from (1 − w)(1 + w).
approx::AnchoredPoint unitPointOf(Real w) {
    const Real u = w * w;
    return u >= 0.5L ? approx::AnchoredPoint{1, -((1 - w) * (1 + w))} : approx::AnchoredPoint{0, u};
}

/// The zero of a function of opposite signs at lo and hi, by bisection to the last bit.
template <class F>
Real bisect(F&& f, Real lo, Real hi) {
    const bool loNegative = f(lo) < 0;
    for (int i = 0; i < bisectionLimit; ++i) {
        const Real middle = lo + (hi - lo) / 2;
        if (middle <= lo || middle >= hi) break;
        if ((f(middle) < 0) == loNegative) lo = middle;
        else hi = middle;
    }
    return lo + (hi - lo) / 2;
}

}  // namespace

bool heldDesignMatches(const TableItem& item) {
    if (!item.heldDesign) return false;
    const auto same = [](const Polynomial& p, const Polynomial& q) {
        if (p.degree != q.degree || p.cte != q.cte) return false;
        for (int i = 0; i <= p.degree; ++i) {
            if (p.a[i] != q.a[i]) return false;
        }
        return true;
    };
    return same(approx::expandedPolynomial(item.heldDesign->x, item.order), item.polyX) &&
           same(approx::expandedPolynomial(item.heldDesign->y, item.order), item.polyY);
}

ItemCharacteristic::ItemCharacteristic(const TableItem& item) : item_(item) {
    if (heldDesignMatches(item)) design_ = item.heldDesign;
}

std::optional<Real> ItemCharacteristic::sideValue(CharacteristicSide side, Real v) const {
    const bool x = side == CharacteristicSide::x;
    if (design_) {
        return approx::sideValue(x ? design_->x : design_->y, x ? design_->y : design_->x, item_.alpha,
                                 unitPointOf(v));
    }
    const Polynomial& a = x ? item_.polyX : item_.polyY;
    const Polynomial& b = x ? item_.polyY : item_.polyX;
    const Real br = b.cte * reversedHorner(b, v);
    if (br == 0) return std::nullopt;
    return item_.alpha * a.cte * horner(a.a, a.degree, v).value / br;
}

std::optional<Real> ItemCharacteristic::value(Real w) const {
    if (w <= 1) return sideValue(CharacteristicSide::x, w);
    const std::optional<Real> mirrored = sideValue(CharacteristicSide::y, 1 / w);
    if (!mirrored || *mirrored == 0) return std::nullopt;
    return item_.alpha * item_.alpha / *mirrored;
}

const std::optional<std::vector<Real>>& ItemCharacteristic::extremumFrequencies(CharacteristicSide side) const {
    std::optional<std::optional<std::vector<Real>>>& kept = extrema_[side == CharacteristicSide::x ? 0 : 1];
    if (!kept) kept = findExtremumFrequencies(side);
    return *kept;
}

std::optional<std::vector<Real>> ItemCharacteristic::findExtremumFrequencies(CharacteristicSide side) const {
    const bool x = side == CharacteristicSide::x;
    const int d = x ? item_.originZeros : item_.infinityZeros;
    const int h = (item_.order - d) / 2;
    std::vector<Real> found;
    if (design_) {
        const auto extrema = approx::sideExtrema(x ? design_->x : design_->y, x ? design_->y : design_->x,
                                                 x ? design_->xExtrema : design_->yExtrema);
        if (!extrema || static_cast<int>(extrema->size()) != h) return std::nullopt;
        for (const approx::AnchoredPoint& u : *extrema) found.push_back(std::sqrt(u.value()));
        return found;
    }
    // The extrema of the final X and Y lie next to the stored ones, each alone
    // between the middles towards its neighbours (a zero of A lies between two
    // neighbours; α·A/Br is monotone from an extremum to the next zero).
    const Polynomial& a = x ? item_.polyX : item_.polyY;
    const Polynomial& b = x ? item_.polyY : item_.polyX;
    const auto reversed = reversedCoefficients(b);
    // The sign of (A/Br)′: A′·Br − A·Br′.
    const auto slope = [&](Real v) {
        const ValueAndSlope av = horner(a.a, a.degree, v), bv = horner(reversed, b.degree, v);
        return av.slope * bv.value - av.value * bv.slope;
    };
    const std::array<Real, 21>& stored = x ? item_.xExtremumFreq : item_.yExtremumFreq;
    for (int k = 0; k < h; ++k) {
        const Real wk = stored[k + 1];
        if (d == 0 && k == 0) {
            found.push_back(0);  // the even A/Br is stationary at w = 0
            continue;
        }
        const Real lo = k == 0 ? wk / 2 : (stored[k] + wk) / 2;
        const Real hi = k == h - 1 ? (wk + 1) / 2 : (wk + stored[k + 2]) / 2;
        if (!(lo < hi) || !((slope(lo) < 0) != (slope(hi) < 0))) return std::nullopt;
        found.push_back(bisect(slope, lo, hi));
    }
    return found;
}

std::optional<Real> ItemCharacteristic::passbandEdge() const {
    const auto& extrema = extremumFrequencies(CharacteristicSide::x);
    const Real lo = extrema && !extrema->empty() ? extrema->back() : 0;
    const auto excess = [&](Real w) {
        const std::optional<Real> y = sideValue(CharacteristicSide::x, w);
        return y ? *y - 1 : Real(1);
    };
    if (!(excess(lo) < 0) || !(excess(1) > 0)) return std::nullopt;
    return bisect(excess, lo, 1);
}

}  // namespace tabelor
