#include "sym/optimize_factored.h"

#include "common/console/console.h"
#include "common/console/prompts.h"
#include "sym/alpha_continuation.h"

namespace sym {

namespace {

/// Past the settle test: pairs of no new smallest move before the iteration stops.
constexpr int stagnationIterations = 3;

/// The settle test at α₀, then the stagnation of the largest move.
struct Stagnation {
    bool settleHeld = false;
    Real best = 0;
    int stalled = 0;

    void restart() { *this = Stagnation{}; }
    /// Whether the iteration has stagnated after this one.
    bool after(bool settled, Real move) {
        if (!settleHeld) {
            if (!settled) return false;
            settleHeld = true;
            best = move;
        } else if (move < best) {
            best = move;
            stalled = 0;
        } else {
            ++stalled;
        }
        return move == 0 || stalled >= stagnationIterations;
    }
};

}  // namespace

FactoredSymmetricResult iterateSymmetricFactored(int n, int m, Real alpha0, Real optimizationTolerance,
                                                 const ExtremumArray& targets, const StopTest& stop,
                                                 int iterationLimit) {
    FactoredSymmetricResult r;
    r.q = approx::initialFactoredSide(n, m);
    r.extrema.assign(r.q.zeros.size(), approx::UnitPoint{1, 0});
    Continuation c(alpha0, optimizationTolerance);
    Stagnation stagnation;
    for (;;) {
        if (iterationLimit > 0 && r.iterations >= iterationLimit) {
            r.end = approx::FactoredEnd::pairLimit;
            return r;
        }
        ++r.iterations;
        const approx::FactoredSide qr = r.q;  // Qr is the reversal of this iteration's Q
        const approx::SettleTest settle{c.tolerance, approx::SettleComparison::moveBelowTolerance, {"δ"}};
        const approx::SideStep step = approx::factoredExtremaStep(r.q, qr, r.extrema, settle);
        if (stop()) {
            // The key stays waiting: the menu loop reads it as its next command.
            writeLine("[*] Cálculo interrompido [*]");
            r.end = approx::FactoredEnd::interrupted;
            return r;
        }
        bool settled = step.settled;
        if (!step.ok) {
            // The extrema left their brackets: raised α, from the previous ones.
            if (c.raiseWouldOverflow()) {
                writeLine("[*] Divergência: α ilimitado [*]");
                r.reason = "α ilimitado";
                return r;
            }
            raiseAlpha(c);
            ++r.alphaRaises;
            stagnation.restart();
            settled = false;
        }
        if (!approx::factoredInterpolationStep(r.q, qr, targets, r.extrema, c.alphaC)) {
            r.reason = approx::targetsNotAlternatingReason;
            return r;
        }
        if (c.raised) {
            if (settled) lowerAlpha(c, alpha0, optimizationTolerance);
            continue;
        }
        if (stagnation.after(settled, step.largestMove)) {
            r.end = approx::FactoredEnd::converged;
            return r;
        }
    }
}

}  // namespace sym
