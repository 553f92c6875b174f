/*
 * Alternates X and Y side steps until both sides settle and their extremum frequencies stagnate. A
 * side step first finds the extrema of one side over the other, starting from the previous ones,
 * then replaces that side's zeros by those of an interpolant through its targets at these extrema.
 * The Y step already works against the X zeros made just before it. All progress lives in the
 * caller's FactoredState, which keeps the last zeros and extrema reached, also after a failure.
 */
#include "common/approx/product/alternating_optimization.h"

#include "common/approx/product/extremum_search.h"
#include "common/approx/product/interpolant.h"
#include "common/approx/product/side_extrema.h"
#include "common/approx/product/stagnation.h"
#include "common/numeric/floating_point_traps.h"
#include "common/numeric/integer_power.h"

#include <algorithm>
#include <cmath>

namespace approx {

// Shifts to the 1-based indexing of the targets: a first extremum at u = 0.25 becomes w[1] = 0.5.
// Slot 0 stays 0, and points beyond the array's end are dropped.
ExtremumArray extremumFrequencies(const std::vector<AnchoredPoint>& extrema) {
    ExtremumArray w{};
    for (std::size_t k = 0; k < extrema.size() && k + 1 < w.size(); ++k) w[k + 1] = std::sqrt(extrema[k].value());
    return w;
}

FactoredState initialFactoredState(int n, int px, int py) {
    FactoredState state;
    state.x = initialFactoredSide(n, px);
    state.y = initialFactoredSide(n, py);
    // One extremum per zero, all at u = 1, so the first step measures its moves from w = 1: an
    // extremum found at w = 0.5 has moved 0.75 / 1.5 = 0.5.
    state.xExtrema.assign(state.x.zeros.size(), AnchoredPoint{1, 0});
    state.yExtrema.assign(state.y.zeros.size(), AnchoredPoint{1, 0});
    return state;
}

SideStep factoredExtremaStep(const FactoredSide& a, const FactoredSide& b, std::vector<AnchoredPoint>& extrema,
                             const SettleTest& settle) {
    SideStep step;
    const std::size_t h = a.zeros.size();
    if (h == 0) {
        // A = w^n: no extrema, nothing to move.
        step.ok = step.settled = true;
        return step;
    }
    const auto found = sideExtrema(a, b, extrema);
    if (!found) {
        step.reason = extremaLostReason;
        return step;
    }
    ExtremumArray moves{};
    for (std::size_t k = 0; k < h; ++k) {
        const AnchoredPoint& u = (*found)[k];
        // An extremum without a predecessor counts as a move of 1, the whole width of the w axis
        // from 0 to 1.
        const Real move = k < extrema.size() ? frequencyMove(u, std::sqrt(u.value()), extrema[k],
                                                             std::sqrt(extrema[k].value()))
                                             : 1;
        moves[k + 1] = move;
        step.largestMove = std::max(step.largestMove, move);
    }
    // Replaced only now, because the moves above need the old points.
    extrema = *found;
    // The settle test and its progress line, on the moves computed precisely.
    ExtremumArray zero{};
    step.settled = frequenciesSettled(settle, static_cast<int>(h), moves, zero);
    step.ok = true;
    return step;
}

const char* factoredInterpolationStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                                      const std::vector<AnchoredPoint>& extrema, Real alpha) {
    const std::size_t h = a.zeros.size();
    if (h == 0) return nullptr;
    std::vector<AnchoredPoint> nodes = extrema;
    // The extra node at u = 1, with value 1 below, pins A(1) = 1 and brings the nodes to h + 1, as
    // many as a polynomial of degree h in u needs.
    nodes.push_back(AnchoredPoint{1, 0});
    std::vector<Real> values(h + 1);
    for (std::size_t k = 0; k < h; ++k) {
        const AnchoredPoint& u = nodes[k];
        // Solves α·w^d·P(u)/Br(u) = target for P. With target −1, Br = 2, α = 4, u = 0.25 and d =
        // 1 this gives −2 / (4 · 0.5) = −1.
        values[k] = targets[k + 1] * reversedValue(b, u) / (alpha * numeric::integerPower(std::sqrt(u.value()), a.originZeros));
    }
    values[h] = 1;
    Interpolant p = interpolant(nodes, values, a.zeros);
    if (!p.found()) return p.failure;
    a.zeros = std::move(p.zeros);
    return nullptr;
}

SideStep factoredSideStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                          std::vector<AnchoredPoint>& extrema, Real alpha, const SettleTest& settle) {
    // Has to stay in scope across both halves, which do not suspend the traps themselves.
    FloatingPointTrapsSuspended quiet;
    SideStep step = factoredExtremaStep(a, b, extrema, settle);
    if (!step.ok || a.zeros.empty()) return step;
    if (const char* failure = factoredInterpolationStep(a, b, targets, extrema, alpha)) {
        step.ok = false;
        step.reason = failure;
    }
    return step;
}

FactoredResult optimizeFactored(const DesignSpecification& spec, FactoredState& state, const FactoredSettings& settings) {
    // The end starts as failed, so the early returns below only fill in the reason.
    FactoredResult result;
    Stagnation stagnation;
    for (int pair = 1; pair <= settings.pairLimit; ++pair) {
        result.pairs = pair;
        const SideStep x = factoredSideStep(state.x, state.y, spec.xTargets, state.xExtrema, spec.alpha, settings.settle);
        if (!x.ok) {
            result.reason = x.reason;
            return result;
        }
        const SideStep y = factoredSideStep(state.y, state.x, spec.yTargets, state.yExtrema, spec.alpha, settings.settle);
        if (!y.ok) {
            result.reason = y.reason;
            return result;
        }
        result.lastMove = std::max(x.largestMove, y.largestMove);
        // Asked once per complete pair, and before the key test, so that a pair which converges is
        // reported as converged even when a key is waiting.
        if (stagnation.after(x.settled && y.settled, result.lastMove)) {
            result.end = FactoredEnd::converged;
            return result;
        }
        if (settings.keyWaiting()) {
            result.end = FactoredEnd::interrupted;
            return result;
        }
    }
    result.end = FactoredEnd::pairLimit;
    return result;
}

}  // namespace approx
