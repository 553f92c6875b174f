/*
 * Turns the search for extrema into root finding on the log-derivative. logDerivative sums g and
 * its slope term by term; sideExtrema hands it to appendExtremaBetween with the zeros of A as
 * bracket ends. The origin, when it is an extremum, enters the list before the bracketed ones.
 */
#include "common/approx/product/side_extrema.h"

#include "common/approx/product/extremum_search.h"
#include "common/numeric/floating_point_traps.h"

namespace approx {

namespace {

numeric::FunctionValue logDerivative(const FactoredSide& a, const FactoredSide& b, const AnchoredPoint& u) {
    numeric::FunctionValue g;
    if (a.originZeros > 0) {
        const Real x = u.value();
        g.f = a.originZeros / (2 * x);
        g.derivative = -a.originZeros / (2 * x * x);
    }
    for (const AnchoredPoint& z : a.zeros) {
        const Real r = 1 / difference(u, z);
        g.f += r;
        g.derivative -= r * r;
    }
    for (const AnchoredPoint& z : b.zeros) {
        // The derivative of b/(1 − b·u) is its own square, hence the plus sign: b = 0.5 at u = 0
        // adds 0.5 to g and 0.25 to the slope.
        const Real r = z.value() / reversedFactor(z, u);
        g.f += r;
        g.derivative += r * r;
    }
    return g;
}

}  // namespace

std::optional<std::vector<AnchoredPoint>> sideExtrema(const FactoredSide& a, const FactoredSide& b,
                                                      const std::vector<AnchoredPoint>& previous) {
    const AnchoredFunction g = [&](const AnchoredPoint& u) { return logDerivative(a, b, u); };
    const AnchoredPoint origin{0, 0};
    std::vector<AnchoredPoint> extrema;
    if (a.zeros.empty()) return extrema;
    std::vector<AnchoredPoint> ends;
    if (a.originZeros == 0) {
        // w = 0 is a stationary point of the even A/Br; |A/Br| must fall from there.
        FloatingPointTrapsSuspended quiet;
        // Negated so that a NaN is refused too.
        if (!(g(origin).f < 0)) return std::nullopt;
        extrema.push_back(origin);
    } else {
        ends.push_back(origin);
    }
    // Two zeros give two extrema either way: from (0, a_1) and (a_1, a_2), or from the origin and
    // (a_1, a_2).
    ends.insert(ends.end(), a.zeros.begin(), a.zeros.end());
    if (!appendExtremaBetween(g, ends, true, previous, extrema)) return std::nullopt;
    return extrema;
}

}  // namespace approx
