#include "common/approx/factored_extrema.h"

#include "common/approx/unit_root.h"
#include "common/numeric/floating_point_traps.h"

namespace approx {

namespace {

numeric::FunctionValue logDerivative(const FactoredSide& a, const FactoredSide& b, const UnitPoint& u) {
    numeric::FunctionValue g;
    if (a.originZeros > 0) {
        g.f = a.originZeros / (2 * u.value);
        g.derivative = -a.originZeros / (2 * u.value * u.value);
    }
    for (const UnitPoint& z : a.zeros) {
        const Real r = 1 / difference(u, z);
        g.f += r;
        g.derivative -= r * r;
    }
    for (const UnitPoint& z : b.zeros) {
        const Real r = z.value / reversedFactor(z, u);
        g.f += r;
        g.derivative += r * r;
    }
    return g;
}

}  // namespace

std::optional<std::vector<UnitPoint>> factoredExtrema(const FactoredSide& a, const FactoredSide& b,
                                                       const std::vector<Real>& previousU) {
    const auto g = [&](const UnitPoint& u) { return logDerivative(a, b, u); };
    const std::size_t h = a.zeros.size();
    std::vector<UnitPoint> extrema;
    std::size_t first = 0;
    if (a.originZeros == 0) {
        if (h == 0) return extrema;
        // w = 0 is a stationary point of the even A/Br; |A/Br| must fall from there.
        FloatingPointTrapsSuspended quiet;
        if (!(g(UnitPoint{0, 1}).f < 0)) return std::nullopt;
        extrema.push_back(UnitPoint{0, 1});
        first = 1;
    }
    for (std::size_t k = first; k < h; ++k) {
        const UnitPoint lo = k == 0 ? UnitPoint{0, 1} : a.zeros[k - 1];
        const UnitPoint& hi = a.zeros[k];
        if (!(difference(hi, lo) > 0)) {
            // A double zero: the extremum is the zero itself.
            extrema.push_back(hi);
            continue;
        }
        const Real start = k < previousU.size() ? previousU[k] : -1;
        const auto u = unitRoot(g, lo, hi, start);
        if (!u) return std::nullopt;
        extrema.push_back(*u);
    }
    return extrema;
}

}  // namespace approx
