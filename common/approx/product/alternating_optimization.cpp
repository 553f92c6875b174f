#include "common/approx/factored_optimization.h"

#include "common/approx/factored_extrema.h"
#include "common/approx/factored_interpolation.h"

#include <algorithm>
#include <cmath>

namespace approx {

namespace {

/// |w − w'| from u and u' (w = √u): (u − u')/(w + w'), with u − u' from the
/// complements near 1, so that moves far below the resolution of w near 1 show.
Real frequencyMove(const UnitPoint& u, const UnitPoint& previous) {
    const Real sum = std::sqrt(u.value) + std::sqrt(previous.value);
    if (sum == 0) return 0;
    return std::fabs(difference(u, previous)) / sum;
}

Real power(Real w, int d) {
    Real p = 1;
    for (int i = 0; i < d; ++i) p *= w;
    return p;
}

}  // namespace

ExtremumArray extremumFrequencies(const std::vector<UnitPoint>& extrema) {
    ExtremumArray w{};
    for (std::size_t k = 0; k < extrema.size() && k + 1 < w.size(); ++k) w[k + 1] = std::sqrt(extrema[k].value);
    return w;
}

FactoredState initialFactoredState(int n, int px, int py) {
    FactoredState state;
    state.x = initialFactoredSide(n, px);
    state.y = initialFactoredSide(n, py);
    state.xExtrema.assign(state.x.zeros.size(), UnitPoint{1, 0});
    state.yExtrema.assign(state.y.zeros.size(), UnitPoint{1, 0});
    return state;
}

SideStep factoredExtremaStep(const FactoredSide& a, const FactoredSide& b, std::vector<UnitPoint>& extrema,
                             const SettleTest& settle) {
    SideStep step;
    const std::size_t h = a.zeros.size();
    if (h == 0) {
        // A = w^n: no extrema, nothing to move.
        step.ok = step.settled = true;
        return step;
    }
    std::vector<Real> previousU(h);
    for (std::size_t k = 0; k < h; ++k) previousU[k] = k < extrema.size() ? extrema[k].value : -1;
    const auto found = factoredExtrema(a, b, previousU);
    if (!found) {
        step.reason = extremaLostReason;
        return step;
    }
    ExtremumArray moves{};
    for (std::size_t k = 0; k < h; ++k) {
        const Real move = k < extrema.size() ? frequencyMove((*found)[k], extrema[k]) : 1;
        moves[k + 1] = move;
        step.largestMove = std::max(step.largestMove, move);
    }
    extrema = *found;
    // The described test and its progress line, on the moves computed precisely.
    ExtremumArray zero{};
    step.settled = frequenciesSettled(settle, static_cast<int>(h), moves, zero);
    step.ok = true;
    return step;
}

bool factoredInterpolationStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                               const std::vector<UnitPoint>& extrema, Real alpha) {
    const std::size_t h = a.zeros.size();
    if (h == 0) return true;
    std::vector<UnitPoint> nodes = extrema;
    nodes.push_back(UnitPoint{1, 0});
    std::vector<Real> values(h + 1);
    for (std::size_t k = 0; k < h; ++k) {
        const UnitPoint& u = nodes[k];
        values[k] = targets[k + 1] * reversedValue(b, u) / (alpha * power(std::sqrt(u.value), a.originZeros));
    }
    values[h] = 1;
    const auto zeros = interpolantZeros(nodes, values);
    if (!zeros) return false;
    a.zeros = *zeros;
    return true;
}

SideStep factoredSideStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                          std::vector<UnitPoint>& extrema, Real alpha, const SettleTest& settle) {
    SideStep step = factoredExtremaStep(a, b, extrema, settle);
    if (!step.ok || a.zeros.empty()) return step;
    if (!factoredInterpolationStep(a, b, targets, extrema, alpha)) {
        step.ok = false;
        step.reason = targetsNotAlternatingReason;
    }
    return step;
}

FactoredResult optimizeFactored(const FactoredProblem& problem, FactoredState& state, const FactoredSettings& settings) {
    FactoredResult result;
    bool settleHeld = false;
    Real best = 0;
    int stalled = 0;
    for (int pair = 1; pair <= settings.pairLimit; ++pair) {
        result.pairs = pair;
        const SideStep x = factoredSideStep(state.x, state.y, problem.xTargets, state.xExtrema, problem.alpha, settings.settle);
        if (!x.ok) {
            result.reason = x.reason;
            return result;
        }
        const SideStep y = factoredSideStep(state.y, state.x, problem.yTargets, state.yExtrema, problem.alpha, settings.settle);
        if (!y.ok) {
            result.reason = y.reason;
            return result;
        }
        const Real move = std::max(x.largestMove, y.largestMove);
        result.lastMove = move;
        if (!settleHeld && x.settled && y.settled) {
            settleHeld = true;
            best = move;
        } else if (settleHeld) {
            if (move < best) {
                best = move;
                stalled = 0;
            } else {
                ++stalled;
            }
        }
        if (settleHeld && (move == 0 || stalled >= settings.stagnationPairs)) {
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
