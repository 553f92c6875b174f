#include "common/approx/classical/half_step.h"

#include "common/approx/classical/extremum_polynomial.h"
#include "common/console/output_channel.h"
#include "common/console/raw_terminal.h"
#include "common/numeric/floating_point_traps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace approx {

namespace {

bool finitePolynomial(const Polynomial& p) {
    if (!std::isfinite(p.cte)) return false;
    for (int i = 0; i <= p.degree; ++i) {
        if (!std::isfinite(p.a[i])) return false;
    }
    return true;
}

/// The extremum polynomial of the ratio; nothing where a product went beyond
/// the real and that ends the search (the caller has the traps suspended then).
std::optional<Polynomial> extremumPolynomialOf(const ExtremumRatio& ratio, const HalfStepRules& rules,
                                               Real trimThreshold) {
    std::optional<Polynomial> n = extremumNumerator(ratio.numerator, ratio.denominator, trimThreshold);
    if (rules.overflowEndsSearch && !finitePolynomial(*n)) n.reset();
    return n;
}

void reduce(Polynomial& n, const HalfStepRules& rules) {
    const int lowest =
        rules.reduction == ExtremumReduction::zerosAtOrigin ? rules.zerosAtOrigin - 1 : lowestNonZeroPower(n);
    reduceToSquare(n, lowest);
}

/// The warning, unless output is not a terminal and it was written already.
void writeWarning(const char* text, bool& warned) {
    if (!outputIsTerminal()) {
        if (warned) return;
        warned = true;
    }
    highlightOut << text;
    highlightOut.endLine();
}

/// freqs[k] ← √|u_k| for the lowest roots, with a warning for each that is not
/// a real u ≥ 0 (they do not stop the step).
void readModulus(const RootList& roots, int count, int extrema, const ExtremumWarnings& warnings,
                 ExtremumArray& freqs, std::array<bool, 2>& warned) {
    for (int k = 1; k <= extrema; ++k) {
        if (k > count) {
            writeWarning(warnings.imprecise, warned[0]);
            continue;
        }
        if (roots.im[k] != 0) writeWarning(warnings.imprecise, warned[0]);
        if (roots.re[k] < 0) writeWarning(warnings.invalid, warned[1]);
        freqs[k] = std::sqrt(std::fabs(roots.re[k]));
    }
}

/// freqs[k] ← √u_k while the roots are real u ≥ 0; false at the first that is not.
bool readRealRoots(const RootList& roots, int count, int extrema, ExtremumArray& freqs) {
    for (int k = 1; k <= extrema; ++k) {
        if (k > count || roots.im[k] != 0 || roots.re[k] < 0) return false;
        freqs[k] = std::sqrt(roots.re[k]);
    }
    return true;
}

/// Each root becomes √u (a real u > 0) or 0 in place.
void keepPositiveRoots(RootList& roots, int count, const HalfStepHooks& hooks) {
    for (int k = 1; k <= count; ++k) {
        Real& re = roots.re[k];
        Real& im = roots.im[k];
        ExtremumRootKind kind = ExtremumRootKind::positive;
        if (im != 0) {
            re = 0;
            im = 0;
            kind = ExtremumRootKind::complex;
        } else if (re > 0) {
            re = std::sqrt(re);
        } else {
            re = 0;
            im = 0;
            kind = ExtremumRootKind::notPositive;
        }
        if (hooks.showRoot) hooks.showRoot(k, kind, re);
    }
}

/// The reading of the rules; nothing ends the step but a refused collection
/// (false); diverged tells a reading that diverged.
bool readFrequencies(RootList& roots, int count, const HalfStepRules& rules, const HalfStepHooks& hooks,
                     ExtremumArray& freqs, bool& diverged, std::array<bool, 2>& warned) {
    diverged = false;
    switch (rules.reading) {
        case ExtremumReading::modulusWithWarnings:
            readModulus(roots, count, rules.extrema, rules.warnings, freqs, warned);
            return true;
        case ExtremumReading::realOrDivergent:
            diverged = !readRealRoots(roots, count, rules.extrema, freqs);
            return true;
        case ExtremumReading::positiveInPlace:
            keepPositiveRoots(roots, count, hooks);
            return hooks.collect(roots, count, freqs);
    }
    return true;
}

Real largestMove(int extrema, const ExtremumArray& freqs, const ExtremumArray& previous) {
    Real move = 0;
    for (int k = 1; k <= extrema; ++k) move = std::max(move, std::fabs(freqs[k] - previous[k]));
    return move;
}

}  // namespace

HalfStepResult halfStep(const Polynomial& a, ExtremumRatio ratio, const ExtremumArray& targets, ExtremumArray& freqs,
                        ExtremumArray previous, const HalfStepRules& rules, const HalfStepHooks& hooks,
                        const ClassicalSolvers& solvers, HalfStepWork& work) {
    HalfStepResult result{HalfStepEnd::completed, a};
    std::int16_t count = 0;
    RootList& roots = work.roots;
    LinearSystem& system = work.system;
    for (;;) {
        if (hooks.stepAllowed && !hooks.stepAllowed()) {
            result.end = HalfStepEnd::stepLimit;
            return result;
        }
        std::optional<Polynomial> n;
        {
            // A diverging iteration (targets near the limits of the real) can
            // take the extremum polynomial's products beyond it, and the root
            // finder's steps too: both test their values, and that ends the
            // search (or asks the root finder's reaction), not the program. One
            // suspension for both, so that the root finder's own costs nothing.
            std::optional<FloatingPointTrapsSuspended> overflowTested;
            if (rules.overflowEndsSearch) overflowTested.emplace();
            n = extremumPolynomialOf(ratio, rules, solvers.trimThreshold);
            if (!n) {
                result.end = HalfStepEnd::rootsGivenUp;
                return result;
            }
            if (hooks.examine && !hooks.examine(*n)) {
                result.end = HalfStepEnd::miscounted;
                return result;
            }
            reduce(*n, rules);
            if (findSortedRoots(*n, roots, solvers.rootFinder) == RootFinding::givenUp) {
                result.end = HalfStepEnd::rootsGivenUp;
                return result;
            }
        }
        if (hooks.interrupted && hooks.interrupted()) {
            result.end = HalfStepEnd::interrupted;
            return result;
        }
        bool diverged = false;
        if (!readFrequencies(roots, n->degree, rules, hooks, freqs, diverged, work.warned)) {
            result.end = HalfStepEnd::miscounted;
            return result;
        }
        bool settled = false;
        if (diverged) {
            if (!hooks.diverged()) {
                result.end = HalfStepEnd::diverged;
                return result;
            }
            freqs = previous;
        } else {
            result.largestMove = largestMove(rules.extrema, freqs, previous);
            SettleTest settle = rules.settle;
            if (hooks.settleTolerance) settle.tolerance = hooks.settleTolerance();
            settled = frequenciesSettled(settle, rules.extrema, freqs, previous);
            result.lastSettled = settled;
            previous = freqs;
        }
        if (!settled) result.settled = false;
        if (hooks.settleTested) hooks.settleTested(settled);

        const Real scale = hooks.scale ? hooks.scale() : rules.rows.scale;
        buildExtremumSystem(system, rules.rows, scale, rules.unknowns, rules.extrema, freqs, targets);
        // Either failure leaves A as the last complete iteration made it.
        if (!solveLinearSystem(system, rules.unknowns, solvers.linearSolver) ||
            !solvedPolynomial(system, rules.unknowns, rules.solved, solvers.trimThreshold, result.a)) {
            result.end = HalfStepEnd::singularSystem;
            return result;
        }
        if (hooks.accept) hooks.accept(result.a, ratio);
        ++result.iterations;
        if (hooks.settledAfter) settled = hooks.settledAfter(settled);
        count = static_cast<std::int16_t>(count + 1);
        const bool countReached = rules.iterationLimit && count == *rules.iterationLimit;
        if (countReached || settled || (hooks.keyWaiting && hooks.keyWaiting())) return result;
        if (!hooks.accept) ratio.numerator = result.a;
    }
}

HalfStepResult halfStep(const Polynomial& a, ExtremumRatio ratio, const ExtremumArray& targets, ExtremumArray& freqs,
                        ExtremumArray previous, const HalfStepRules& rules, const HalfStepHooks& hooks,
                        const ClassicalSolvers& solvers) {
    HalfStepWork work;
    return halfStep(a, std::move(ratio), targets, freqs, previous, rules, hooks, solvers, work);
}

}  // namespace approx
