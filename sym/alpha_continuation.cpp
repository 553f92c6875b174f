#include "sym/alpha_continuation.h"

#include "common/console/output_channel.h"
#include "common/poly/toolbox.h"

#include <cmath>

namespace sym {

namespace {

// The continuation in α starts by doubling it; each settling after a
// divergence takes one more square root of the step.
constexpr Real initialStepFactor = 2;
// While α is raised the frequencies only have to settle roughly before α is
// brought back towards α₀.
constexpr Real raisedTolerance = 0.5L;

void writeAlpha(Real alpha) {
    highlightOut.writeReal(alpha, toolboxSettings.realWidth, toolboxSettings.realDecimals);
}

}  // namespace

Continuation::Continuation(Real alpha0, Real optimizationTolerance)
    : alphaC(alpha0), stepFactor(initialStepFactor), tolerance(optimizationTolerance) {}

bool Continuation::raiseWouldNotReturn(Real alpha0) const {
    // The next settling lowers by the square root of the step (raised or not since).
    const Real nextStep = std::sqrt(stepFactor);
    if (!(nextStep > 1)) return true;
    return std::log(alphaC * stepFactor / alpha0) > mostSettlingsToReturn * std::log(nextStep);
}

const char* continuationGivesUp(const Continuation& c, Real alpha0) {
    const char* reason = c.raiseWouldOverflow()          ? "α ilimitado"
                         : c.raiseWouldNotReturn(alpha0) ? "α aumentado e reduzido sem fim"
                                                         : nullptr;
    if (reason != nullptr) {
        highlightOut << "[*] Divergência: " << reason << " [*]";
        highlightOut.endLine();
    }
    return reason;
}

void raiseAlpha(Continuation& c) {
    c.alphaC = c.alphaC * c.stepFactor;
    highlightOut << "[*] Divergência: α aumentado p/";
    writeAlpha(c.alphaC);
    highlightOut << " [*]";
    highlightOut.endLine();
    c.tolerance = raisedTolerance;
    c.raised = true;
    c.halveStep = true;
}

void lowerAlpha(Continuation& c, Real alpha0, Real optimizationTolerance) {
    if (c.halveStep) {
        c.stepFactor = std::sqrt(c.stepFactor);
        c.halveStep = false;
    }
    c.alphaC = c.alphaC / c.stepFactor;
    if (alpha0 >= c.alphaC) {
        c.raised = false;
        c.alphaC = alpha0;
        c.tolerance = optimizationTolerance;
        highlightOut << "[*] Convergência: α final = ";
    } else {
        highlightOut << "[*] Convergência: α reduzido p/";
    }
    writeAlpha(c.alphaC);
    highlightOut << " [*]";
    highlightOut.endLine();
}

}  // namespace sym
