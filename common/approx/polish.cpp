/*
 * Brings designs into the product form, where each side is held by its zeros in u = w², and lets
 * one through only if the design check accepts it. A classical design gets there by bracketing its
 * zeros between its extremum points, a closed form by copying its zeros and extrema. Either can
 * then be optimized further, and expandDesign leads back to coefficients and frequencies.
 */
#include "common/approx/polish.h"

#include "common/approx/check/design_check.h"
#include "common/approx/closed_form/closed_form_start.h"
#include "common/numeric/bracketed_root.h"
#include "common/numeric/floating_point_traps.h"

#include <cmath>
#include <span>

namespace approx {

namespace {

/// P(u) = A(w)/w^d in u = w², with its derivative, from A's coefficients.
numeric::FunctionValue inSquare(const Polynomial& a, int n, int d, Real u) {
    // Horner's scheme over every second coefficient, which needs n − d even to end on a[d]. For
    // 16w⁵ − 20w³ + 5w with d = 1, P(u) = 16u² − 20u + 5; at u = 1, f runs 16, −4, 1 and the
    // derivative 0, 16, 12.
    numeric::FunctionValue v;
    for (int i = n; i >= d; i -= 2) {
        // Must come before the update of f, since it needs the value of the previous step.
        v.derivative = v.derivative * u + v.f;
        v.f = v.f * u + a.cte * a.a[i];
    }
    return v;
}

}  // namespace

// The extrema must ascend and lie below 1. Each opens one bracket, so h extrema give h zeros, and
// one failed bracket rejects the whole side.
std::optional<FactoredSide> zerosOfSide(const Polynomial& a, int n, int d, const std::vector<AnchoredPoint>& extrema) {
    FactoredSide side;
    side.originZeros = d;
    // Overflows of a polynomial far from its design fail the bracket, not the program.
    FloatingPointTrapsSuspended quiet;
    const auto p = [&](const Real& u) { return inSquare(a, n, d, u); };
    for (std::size_t k = 0; k < extrema.size(); ++k) {
        const Real lo = extrema[k].value(), hi = k + 1 < extrema.size() ? extrema[k + 1].value() : Real(1);
        const Real atLo = p(lo).f, atHi = p(hi).f;
        // Written so that a NaN fails too: comparisons with it are false. Coinciding extrema and a
        // value of exactly 0 at an end are also refused.
        if (!(lo < hi) || !((atLo > 0 && atHi < 0) || (atLo < 0 && atHi > 0))) return std::nullopt;
        const auto zero = numeric::bracketedRoot<Real>(p, lo, hi, lo + (hi - lo) / 2, atLo > 0);
        // A root on an end of the bracket would coincide with an extremum point, so only one
        // strictly inside counts.
        if (!zero || !(lo < *zero && *zero < hi)) return std::nullopt;
        side.zeros.push_back(unitPoint(*zero));
    }
    return side;
}

// Frequencies count from 1, the points from 0: points[0] is the square of freqs[1].
std::vector<AnchoredPoint> extremumPoints(const ExtremumArray& freqs, int h) {
    std::vector<AnchoredPoint> points;
    for (int k = 1; k <= h; ++k) points.push_back(unitPoint(freqs[k] * freqs[k]));
    return points;
}

std::optional<FactoredState> factoredStateOf(const Polynomial& x, const Polynomial& y, const ExtremumArray& xFreqs,
                                             const ExtremumArray& yFreqs, const DesignSpecification& spec) {
    const int n = spec.order;
    FactoredState state;
    state.xExtrema = extremumPoints(xFreqs, extremumCount(n, spec.xOriginZeros) - 1);
    state.yExtrema = extremumPoints(yFreqs, extremumCount(n, spec.yOriginZeros) - 1);
    const auto xSide = zerosOfSide(x, n, spec.xOriginZeros, state.xExtrema);
    const auto ySide = zerosOfSide(y, n, spec.yOriginZeros, state.yExtrema);
    if (!xSide || !ySide) return std::nullopt;
    state.x = *xSide;
    state.y = *ySide;
    return state;
}

FactoredState closedFormState(const ClosedFormDesign& design, int px, int py) {
    FactoredState state;
    state.x = {px, design.xZeros};
    state.y = {py, design.yZeros};
    state.xExtrema = design.xExtrema;
    state.yExtrema = design.yExtrema;
    return state;
}

std::optional<FactoredState> closedFormDesign(const DesignSpecification& spec, ClosedFormPrecision precision) {
    const int hx = extremumCount(spec.order, spec.xOriginZeros) - 1;
    const int hy = extremumCount(spec.order, spec.yOriginZeros) - 1;
    // Must precede the subspans, where a negative count would turn into a huge unsigned length.
    if (hx < 0 || hy < 0) return std::nullopt;
    // closedFormStart is not given the targets, so other targets have to be turned away here.
    // Element 0 is skipped because targets count from 1.
    if (!equirippleTargets(std::span(spec.xTargets).subspan(1, hx)) ||
        !equirippleTargets(std::span(spec.yTargets).subspan(1, hy)))
        return std::nullopt;
    const auto design = closedFormStart(spec.order, spec.xOriginZeros, spec.yOriginZeros, spec.alpha, precision);
    if (!design) return std::nullopt;
    return closedFormState(*design, spec.xOriginZeros, spec.yOriginZeros);
}

void expandDesign(const FactoredState& design, int n, Polynomial& x, Polynomial& y, ExtremumArray& xFreqs,
                  ExtremumArray& yFreqs) {
    x = expandedPolynomial(design.x, n);
    y = expandedPolynomial(design.y, n);
    xFreqs = extremumFrequencies(design.xExtrema);
    yFreqs = extremumFrequencies(design.yExtrema);
}

FactoredSettings polishSettings(Real tolerance, const std::function<bool()>& keyWaiting) {
    FactoredSettings settings;
    settings.settle = {tolerance, SettleComparison::moveNotAboveTolerance, {nullptr}};
    settings.keyWaiting = keyWaiting;
    return settings;
}

// The state is taken by value and optimized in place, so the caller's design stays as it was even
// when the result is refused.
std::optional<FactoredState> polishedDesign(const DesignSpecification& spec, FactoredState state,
                                            const FactoredSettings& settings) {
    const FactoredResult result = optimizeFactored(spec, state, settings);
    // The check runs only on a converged result; any other end gives nothing.
    if (result.end != FactoredEnd::converged || !checkDesign(state, spec, true).met()) return std::nullopt;
    return state;
}

std::optional<FactoredState> acceptedClosedForm(const DesignSpecification& spec, const FactoredState& closedForm,
                                                const FactoredSettings& settings) {
    // Checking first returns an acceptable closed form with its zeros unchanged to the last bit.
    if (checkDesign(closedForm, spec, true).met()) return closedForm;
    return polishedDesign(spec, closedForm, settings);
}

}  // namespace approx
