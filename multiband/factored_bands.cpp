#include "multiband/factored_bands.h"

#include "common/approx/product/extremum_search.h"
#include "common/approx/product/interpolant.h"
#include "common/approx/product/stagnation.h"
#include "common/console/key_input.h"
#include "common/numeric/floating_point_traps.h"
#include "common/poly/toolbox.h"
#include "multiband/band_extrema.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace multiband {

namespace {

using approx::AnchoredPoint;

/// An extremum of a band: u = w² on its anchor, and w itself (exact at the band edges).
struct Node {
    AnchoredPoint u;
    Real w = 0;
};

Node nodeAt(const AnchoredPoint& u) { return {u, std::sqrt(u.value())}; }
Node edgeNode(Real w) { return {AnchoredPoint{w * w, 0}, w}; }

/// The stationary point beyond the last zero z, searched in v = 1/u on
/// (0, 1/z), held on the band's lower edge.
std::optional<Node> extremumBeyond(const approx::FactoredRatio& ratio, const AnchoredPoint& z, Real anchor,
                                   bool positiveAtInfinity, const AnchoredPoint& start) {
    const std::function<numeric::FunctionValue(const Real&)> h = [&](const Real& v) {
        return approx::logDerivativeAtInverse(ratio, v);
    };
    const Real previous = start.value();
    const auto v = numeric::bracketedRoot<Real>(h, Real(0), 1 / z.value(), previous > 0 ? 1 / previous : Real(-1),
                                               positiveAtInfinity);
    if (!v || !(*v > 0)) return std::nullopt;
    return nodeAt(AnchoredPoint::on(anchor, 1 / *v));
}

/// Band a's m + 1 extrema in frequency order (band_extrema.h): the fixed ones
/// at the edges, one between each two consecutive zeros of the band, and,
/// where the band has no fixed end there, one between w = 0 and its first
/// zero (band 1 with zeros at the origin) or beyond its last zero (the last
/// band). Nothing when a bracket holds no sign change of g.
std::optional<std::vector<Node>> bandExtrema(const MultibandState& state, const HeldBands& design, int a) {
    const BandFrame frame = bandFrame(state, a);
    const approx::FactoredRatio& ratio = design.ratio;
    const std::vector<AnchoredPoint>& z = ratio.groups[a - 1].zeros;
    const std::vector<AnchoredPoint>& previous = design.extrema[a - 1];
    // g runs from +∞ just past a zero of X (a passband's) to −∞ just before the next.
    const bool pass = state.band(a).passBand;
    std::vector<AnchoredPoint> found;
    std::vector<AnchoredPoint> ends;
    if (frame.first) {
        found.push_back(edgeNode(*frame.first).u);
    } else {
        // From w = 0 the term (dx − dy)/(2u) has the sign that the band's first
        // zero must oppose (+∞ just past a zero of X, −∞ past one of Y).
        if ((state.originZeros > state.originTransmissionZeros) != pass) return std::nullopt;
        ends.push_back(AnchoredPoint{0, 0});
    }
    ends.insert(ends.end(), z.begin(), z.end());
    const approx::AnchoredFunction g = [&](const AnchoredPoint& u) { return approx::logDerivative(ratio, u); };
    if (!approx::appendExtremaBetween(g, ends, pass, previous, found)) return std::nullopt;
    std::vector<Node> nodes;
    for (std::size_t k = 0; k < found.size(); ++k)
        nodes.push_back(k == 0 && frame.first ? edgeNode(*frame.first) : nodeAt(found[k]));
    if (frame.last) {
        nodes.push_back(edgeNode(*frame.last));
        return nodes;
    }
    // u·g(u) tends to (deg X − deg Y)/2: of the other sign than just past the last zero.
    const bool positiveAtInfinity = approx::sideDegree(ratio, true) > approx::sideDegree(ratio, false);
    if (positiveAtInfinity == pass) return std::nullopt;
    const AnchoredPoint start = nodes.size() < previous.size() ? previous[nodes.size()] : AnchoredPoint{0, -1};
    const auto beyond = extremumBeyond(ratio, z.back(), frame.lo * frame.lo, positiveAtInfinity, start);
    if (!beyond) return std::nullopt;
    nodes.push_back(*beyond);
    return nodes;
}

/// The value the band's factor must give at one extremum: f·Y/rest in a
/// passband, (X/rest)·f/α² in a stopband, rest the band's own side without its factor.
Real interpolationValue(const MultibandState& state, const approx::FactoredRatio& ratio, int a, const Node& n, Real f) {
    const bool pass = state.band(a).passBand;
    const Real rest = approx::sideValue(ratio, pass, n.w, n.u, a - 1);
    const Real other = approx::sideValue(ratio, !pass, n.w, n.u);
    const Real alphaSquared = state.alpha * state.alpha;
    return pass ? f * other / rest : (other / rest) * f / alphaSquared;
}

/// How far extremum k moved; before the band's first step there is no
/// previous point, only the frequency list's start.
Real bandMove(const Node& n, const std::vector<AnchoredPoint>& previous, std::size_t k, Real previousW) {
    if (k >= previous.size()) return std::fabs(n.w - previousW);
    return approx::frequencyMove(n.u, n.w, previous[k], previousW);
}

}  // namespace

HeldBands initialHeldBands(const MultibandState& state) {
    HeldBands design;
    approx::FactoredRatio& ratio = design.ratio;
    ratio.numeratorOriginZeros = state.originZeros;
    ratio.denominatorOriginZeros = state.originTransmissionZeros;
    for (int i = 1; i <= state.bandCount; ++i) {
        const Band& b = state.band(i);
        approx::ZeroGroup group;
        group.numerator = b.passBand;
        const int m = b.zeroCount();
        const Real lo = lowerEdge(state, i);
        const Real hi = b.upperEdge;
        const bool last = i == state.bandCount;
        for (int j = 1; j <= m; ++j) {
            const Real wj = lo + (j - 1 + 0.5L) * (hi - lo) / m;
            // w² − e² = (w − e)(w + e) on the nearer edge e (the last band has only its lower one).
            const Real e = last || wj - lo <= hi - wj ? lo : hi;
            group.zeros.push_back(AnchoredPoint{e * e, (wj - e) * (wj + e)});
        }
        ratio.groups.push_back(group);
    }
    design.extrema.resize(state.bandCount);
    return design;
}

std::optional<HeldBands> classicalHeldBands(const MultibandState& state) {
    HeldBands design;
    approx::FactoredRatio& ratio = design.ratio;
    ratio.numeratorOriginZeros = state.originZeros;
    ratio.denominatorOriginZeros = state.originTransmissionZeros;
    FloatingPointTrapsSuspended quiet;
    for (int i = 1; i <= state.bandCount; ++i) {
        const Band& b = state.band(i);
        const Polynomial& f = b.factor;
        approx::ZeroGroup group;
        group.numerator = b.passBand;
        const int m = b.zeroCount();
        group.scale = m > 0 ? f.cte * f.a[2 * m] : f.cte * f.a[0];
        // The factor in u = w², with its derivative.
        const std::function<numeric::FunctionValue(const Real&)> p = [&](const Real& u) {
            numeric::FunctionValue v;
            for (int j = m; j >= 0; --j) {
                v.derivative = v.derivative * u + v.f;
                v.f = v.f * u + f.a[2 * j];
            }
            return v;
        };
        const Real lo = lowerEdge(state, i), hi = b.upperEdge;
        const bool last = i == state.bandCount;
        for (int j = 1; j <= m; ++j) {
            const Real left = b.extremumFreq[j] * b.extremumFreq[j], right = b.extremumFreq[j + 1] * b.extremumFreq[j + 1];
            const Real atLeft = p(left).f, atRight = p(right).f;
            if (!(left < right) || !((atLeft > 0 && atRight < 0) || (atLeft < 0 && atRight > 0))) return std::nullopt;
            const auto z = numeric::bracketedRoot<Real>(p, left, right, left + (right - left) / 2, atLeft > 0);
            if (!z || !(left < *z && *z < right)) return std::nullopt;
            // On the nearer edge, as the first approximation holds them (the last band has only its lower one).
            const Real w = std::sqrt(*z);
            const Real e = last || w - lo <= hi - w ? lo : hi;
            group.zeros.push_back(AnchoredPoint{e * e, *z - e * e});
        }
        ratio.groups.push_back(group);
    }
    design.extrema.resize(state.bandCount);
    return design;
}

FactoredBandStep factoredBandStep(MultibandState& state, HeldBands& design, int a, const approx::SettleTest& settle) {
    FactoredBandStep step;
    Band& band = state.band(a);
    // A design driven out of what 80 bits can carry (extrema merged, values out
    // of range) ends this path with its reason, not the program.
    FloatingPointTrapsSuspended quiet;
    const auto nodes = bandExtrema(state, design, a);
    if (!nodes) {
        step.reason = approx::extremaLostReason;
        return step;
    }
    const int r = static_cast<int>(nodes->size());
    approx::ExtremumArray moves{};
    for (int k = 1; k <= r; ++k) {
        moves[k] = bandMove((*nodes)[k - 1], design.extrema[a - 1], k - 1, band.extremumFreq[k]);
        step.largestMove = std::max(step.largestMove, moves[k]);
    }
    step.settled = approx::frequenciesSettled(settle, r, moves, approx::ExtremumArray{});
    std::vector<AnchoredPoint>& extrema = design.extrema[a - 1];
    extrema.clear();
    std::vector<Real> values;
    for (int k = 1; k <= r; ++k) {
        const Node& n = (*nodes)[k - 1];
        band.extremumFreq[k] = n.w;
        if (k > 1 && !(difference(n.u, extrema.back()) > 0)) {
            step.reason = approx::mergedExtremaReason;
            return step;
        }
        extrema.push_back(n.u);
        values.push_back(interpolationValue(state, design.ratio, a, n, band.extremumValue[k]));
    }
    approx::ZeroGroup& group = design.ratio.groups[a - 1];
    approx::Interpolant p = approx::interpolant(extrema, values, group.zeros);
    if (!p.found()) {
        step.reason = p.failure;
        return step;
    }
    group.zeros = std::move(p.zeros);
    group.scale = p.leadingCoefficient;
    step.ok = true;
    return step;
}

FactoredBandsResult optimizeBandsFactored(MultibandState& state, HeldBands& design, int stepLimit,
                                          const std::optional<approx::SettleTest>& settle) {
    const approx::SettleTest settleTest = settle ? *settle : bandSettleTest(state);
    FactoredBandsResult result;
    approx::Stagnation stagnation;
    for (;;) {
        bool passSettled = true;
        Real passMove = 0;
        for (int a = 1; a <= state.bandCount; ++a) {
            if (state.band(a).zeroCount() == 0) continue;  // a band without zeros never changes
            // As in the coefficient form: 0 or a negative count wraps around.
            std::int16_t iteration = 0;
            FactoredBandStep step;
            do {
                if (result.steps == stepLimit) {
                    result.end = FactoredBandsEnd::stepLimit;
                    return result;
                }
                step = factoredBandStep(state, design, a, settleTest);
                ++result.steps;
                if (!step.ok) {
                    result.reason = step.reason;
                    return result;
                }
                passMove = std::max(passMove, step.largestMove);
                iteration = static_cast<std::int16_t>(iteration + 1);
            } while (iteration != state.parameters.iterationsPerBand && !step.settled && !keyPressed());
            passSettled = passSettled && step.settled;
        }
        if (stagnation.after(passSettled, passMove)) {
            result.end = FactoredBandsEnd::converged;
            return result;
        }
        if (keyPressed()) {
            result.end = FactoredBandsEnd::interrupted;
            return result;
        }
    }
}

void storeHeldDesign(MultibandState& state, const approx::FactoredRatio& design) {
    for (int i = 1; i <= state.bandCount; ++i)
        state.band(i).factor = convertedPolynomial<Real>(approx::preciseGroup(design.groups[i - 1]));
    state.polyX = convertedPolynomial<Real>(approx::preciseSide(design, true));
    state.polyY = convertedPolynomial<Real>(approx::preciseSide(design, false));
    regX = state.polyX;
    regY = state.polyY;
}

}  // namespace multiband
