/*
 * Runs one side of the alternation as a half-step. optimizeSide makes its own reversed, trimmed
 * copy of the other side's polynomial, sideRules combines it with the settings, and halfStep
 * iterates on the resulting rules. The new polynomial is copied back into a only for two of the
 * possible endings.
 */
#include "common/approx/classical/side_half_step.h"

namespace approx {

namespace {

// The right-hand side captures br and settings by reference, so both must outlive the returned
// rules.
HalfStepRules sideRules(const SideSettings& settings, const Polynomial& br) {
    const int s = extremumCount(settings.n, settings.m);
    HalfStepRules rules;
    rules.reduction = ExtremumReduction::zerosAtOrigin;
    rules.zerosAtOrigin = settings.m;
    rules.reading = ExtremumReading::modulusWithWarnings;
    rules.warnings = settings.warnings;
    // There is one unknown more than extrema, matched by the row for A(1) = 1: n = m = 5 gives s =
    // 1, no extrema and that single row.
    rules.extrema = s - 1;
    rules.unknowns = s;
    rules.settle = settings.settle;
    rules.rows.form = RowForm::valueEqualsTarget;
    rules.rows.zerosAtOrigin = settings.m;
    // Br evaluated on its coefficients, its cte left out.
    rules.rows.rightHandSide = [&br, &settings](Real w, Real f) {
        return f * evaluateCoefficients(br, w) / settings.alpha;
    };
    rules.solved = {settings.n, settings.m, false, false};
    rules.iterationLimit = settings.iterationLimit;
    return rules;
}

}  // namespace

HalfStepResult optimizeSide(Polynomial& a, const Polynomial& b, const ExtremumArray& targets, ExtremumArray& freqs,
                            const SideSettings& settings, HalfStepWork& work) {
    Polynomial br = b;
    reversePolynomial(br);
    trimPolynomial(br, settings.solvers.trimThreshold);
    const HalfStepRules rules = sideRules(settings, br);
    int steps = 0;
    HalfStepHooks hooks;
    // With a limit of 3 the first three calls pass and the fourth is refused; at 0 or less the
    // counter is never touched.
    hooks.stepAllowed = [&] { return settings.stepLimit <= 0 || steps++ < settings.stepLimit; };
    hooks.keyWaiting = settings.keyWaiting;
    const HalfStepResult result = halfStep(a, {a, br}, targets, freqs, freqs, rules, hooks, settings.solvers, work);
    if (result.end == HalfStepEnd::completed || result.end == HalfStepEnd::stepLimit) a = result.a;
    return result;
}

HalfStepResult optimizeSide(Polynomial& a, const Polynomial& b, const ExtremumArray& targets, ExtremumArray& freqs,
                            const SideSettings& settings) {
    HalfStepWork work;
    return optimizeSide(a, b, targets, freqs, settings, work);
}

}  // namespace approx
