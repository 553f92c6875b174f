/*
 * Alternates between two factored polynomials until neither moves: it locates the extrema of one
 * side, then interpolates that side anew against the other at the current α. The denominator's
 * half of a pass already works with the new numerator. When an extrema step fails, α is raised and
 * polynomials are rebuilt; settled passes then lower it again, and convergence is tested only once
 * α is back at alpha0.
 */
#include "sym/optimize_factored.h"

#include "common/console/prompts.h"
#include "common/approx/product/stagnation.h"
#include "common/numeric/real.h"
#include "sym/alpha_continuation.h"

#include <algorithm>

namespace sym {

FactoredSymmetricResult iterateSymmetricFactored(int n, int m, Real alpha0, Real optimizationTolerance,
                                                 const ExtremumArray& targets, const StopTest& stop,
                                                 int iterationLimit) {
    FactoredSymmetricResult r;
    approx::FactoredSide numerator = approx::initialFactoredSide(n, m);
    approx::FactoredSide denominator = numerator;
    std::vector<approx::AnchoredPoint> numeratorExtrema(numerator.zeros.size(), approx::AnchoredPoint{1, 0});
    std::vector<approx::AnchoredPoint> denominatorExtrema = numeratorExtrema;
    Continuation c(alpha0, optimizationTolerance);
    approx::Stagnation stagnation;
    // Hands back the numerator and its extrema only; the denominator is dropped. A failing path
    // sets r.reason before it comes here.
    const auto finish = [&](approx::FactoredEnd end) {
        r.end = end;
        r.q = numerator;
        r.extrema = numeratorExtrema;
        return r;
    };
    // One side's new polynomial at the current α; false (with the reason) when the targets do not alternate.
    const auto interpolate = [&](approx::FactoredSide& a, const approx::FactoredSide& b,
                                 const std::vector<approx::AnchoredPoint>& extrema) {
        const char* failure = approx::factoredInterpolationStep(a, b, targets, extrema, c.alphaC);
        if (!failure) return true;
        r.reason = failure;
        return false;
    };
    // The extrema of a side left their brackets: α raised, and the new
    // polynomials from the previous extrema. False when α would pass its ceiling.
    const auto diverge = [&](bool bothSides) {
        if (const char* reason = continuationGivesUp(c, alpha0)) {
            r.reason = reason;
            return false;
        }
        raiseAlpha(c);
        ++r.alphaRaises;
        stagnation.restart();
        // After a failed numerator step both sides are rebuilt. After a failed denominator step
        // the numerator was already renewed in this pass, so only the denominator is.
        return (!bothSides || interpolate(numerator, denominator, numeratorExtrema)) &&
               interpolate(denominator, numerator, denominatorExtrema);
    };
    for (;;) {
        // Zero or less means no limit. Passes that raised α count too: with a limit of 5 the sixth
        // pass does not start.
        if (iterationLimit > 0 && r.iterations >= iterationLimit) return finish(approx::FactoredEnd::pairLimit);
        ++r.iterations;
        // Built anew in each pass because raising and lowering α change c.tolerance.
        const approx::SettleTest settle{c.tolerance, approx::SettleComparison::moveBelowTolerance, {"δ"}};
        const approx::SideStep x = approx::factoredExtremaStep(numerator, denominator, numeratorExtrema, settle);
        // Tested before x.ok, so a waiting key ends the run before α can be raised, with the
        // numerator still that of the previous step.
        if (stop()) {
            // The key stays waiting: the menu loop reads it as its next command.
            writeLine("[*] Cálculo interrompido [*]");
            return finish(approx::FactoredEnd::interrupted);
        }
        if (!x.ok) {
            if (!diverge(true)) return finish(approx::FactoredEnd::failed);
            continue;
        }
        if (!interpolate(numerator, denominator, numeratorExtrema)) return finish(approx::FactoredEnd::failed);
        const approx::SideStep y = approx::factoredExtremaStep(denominator, numerator, denominatorExtrema, settle);
        if (!y.ok) {
            if (!diverge(false)) return finish(approx::FactoredEnd::failed);
            continue;
        }
        if (!interpolate(denominator, numerator, denominatorExtrema)) return finish(approx::FactoredEnd::failed);
        const bool settled = x.settled && y.settled;
        if (c.raised) {
            // With alpha0 = 100 and step 2, a raise gives 200; the first settled pass lowers it by
            // √2 to about 141, the next to about 100. Even on reaching alpha0 the loop continues,
            // so convergence is judged on a later pass with the fine tolerance.
            if (settled) lowerAlpha(c, alpha0, optimizationTolerance);
            continue;
        }
        if (stagnation.after(settled, std::max(x.largestMove, y.largestMove)))
            return finish(approx::FactoredEnd::converged);
    }
}

}  // namespace sym
