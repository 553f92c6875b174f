/*
 * Chooses the closed form that fits an order and its zero counts, computes it and checks the
 * points before handing them out. closedFormFamily decides from the integers alone;
 * closedFormStart then calls the matching design function and returns nothing if that fails or
 * wellFormed rejects the result. equirippleTargets is a separate test for the caller, since
 * closedFormStart never sees the targets.
 */
#include "common/approx/closed_form/closed_form_start.h"

#include "common/approx/closed_form/cauer_design.h"
#include "common/approx/closed_form/chebyshev_design.h"

#include <cmath>

namespace approx {

namespace {

bool validZeroCounts(int n, int px, int py) {
    return n >= 1 && px >= 0 && py >= 0 && px <= n && py <= n && (n - px) % 2 == 0 && (n - py) % 2 == 0;
}

// Neighbours are compared through difference rather than by their rounded values, and equal points
// fail. The negated comparisons also turn a NaN into a rejection.
bool ascendingInUnitInterval(const std::vector<AnchoredPoint>& points, bool zeroAllowed) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const AnchoredPoint& p = points[i];
        const Real u = p.value(), c = complement(p);
        if (!std::isfinite(u) || !std::isfinite(c)) return false;
        if (!(c > 0) || u < 0 || (u == 0 && !zeroAllowed)) return false;
        if (i > 0 && !(difference(points[i - 1], p) < 0)) return false;
    }
    return true;
}

/// Distinct points strictly inside the unit interval (an extremum may sit at
/// u = 0): what the product form's brackets need.
bool wellFormed(const ClosedFormDesign& design) {
    // The edge has no upper bound here because Butterworth with α below 1 has it beyond u = 1.
    return ascendingInUnitInterval(design.xZeros, false) && ascendingInUnitInterval(design.yZeros, false) &&
           ascendingInUnitInterval(design.xExtrema, true) && ascendingInUnitInterval(design.yExtrema, true) &&
           std::isfinite(design.passbandEdge.value()) && design.passbandEdge.value() > 0;
}

}  // namespace

std::optional<ClosedFormFamily> closedFormFamily(int order, int originZeros, int infinityZeros) {
    const int n = order, px = originZeros, py = infinityZeros;
    if (!validZeroCounts(n, px, py)) return std::nullopt;
    // The order of these tests matters, as the families overlap at low orders. n = 1 with (1, 1)
    // meets the first three conditions and counts as Butterworth; n = 2 with (0, 2) would also
    // pass as Cauer but is taken as Chebyshev.
    if (px == n && py == n) return ClosedFormFamily::butterworth;
    if (py == n && px == n % 2) return ClosedFormFamily::chebyshev;
    if (px == n && py == n % 2) return ClosedFormFamily::inverseChebyshev;
    const bool cauer = n % 2 != 0 ? px == 1 && py == 1 : (px == 0 || px == 2) && (py == 0 || py == 2);
    if (cauer) return ClosedFormFamily::cauer;
    return std::nullopt;
}

std::optional<ClosedFormDesign> closedFormStart(int order, int originZeros, int infinityZeros, Real alpha,
                                                ClosedFormPrecision precision) {
    const auto family = closedFormFamily(order, originZeros, infinityZeros);
    if (!family) return std::nullopt;
    std::optional<ClosedFormDesign> design;
    switch (*family) {
        case ClosedFormFamily::butterworth: design = butterworthDesign(order, alpha); break;
        case ClosedFormFamily::chebyshev: design = chebyshevDesign(order, alpha); break;
        case ClosedFormFamily::inverseChebyshev: design = inverseChebyshevDesign(order, alpha); break;
        case ClosedFormFamily::cauer: design = cauerDesign(order, originZeros, infinityZeros, alpha, precision); break;
    }
    if (!design || !wellFormed(*design)) return std::nullopt;
    return design;
}

bool equirippleTargets(std::span<const Real> targets) {
    const std::size_t h = targets.size();
    for (std::size_t i = 0; i < h; ++i) {
        // The sign is counted from the end, so the last target must be −1 whatever the length: h =
        // 4 expects 1, −1, 1, −1. The match is exact, and with h = 0 the loop never runs, so h − 1
        // cannot wrap.
        const Real expected = (h - 1 - i) % 2 == 0 ? -1 : 1;
        if (targets[i] != expected) return false;
    }
    return true;
}

}  // namespace approx
