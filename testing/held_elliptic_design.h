#pragma once
// A closed-form Cauer design held as the product form holds its own: each
// zero rounded once onto the nearer of the anchors 0 and 1 (from its
// complement near 1), so that the wide steps after the optimization can be
// run on the exact design.

#include "common/approx/product/alternating_optimization.h"
#include "testing/elliptic_reference.h"

namespace testing_support {

inline approx::AnchoredPoint heldUnitPoint(const Wide& u) {
    return u >= Wide(0.5) ? approx::unitPointFromComplement(static_cast<Real>(1 - u)) : approx::unitPoint(static_cast<Real>(u));
}

inline approx::FactoredState heldEllipticDesign(const EllipticDesign& e, int px, int py) {
    approx::FactoredState state;
    state.x.originZeros = px;
    state.y.originZeros = py;
    for (const Wide& a : e.xZeros) state.x.zeros.push_back(heldUnitPoint(a));
    for (const Wide& b : e.yZeros) state.y.zeros.push_back(heldUnitPoint(b));
    return state;
}

}  // namespace testing_support
