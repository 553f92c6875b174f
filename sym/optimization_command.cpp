#include "sym/optimization_command.h"

#include "common/approx/input_limits.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
#include "common/poly/polynomial.h"
#include "common/shell/messages.h"
#include "common/shell/register_commands.h"
#include "sym/optimize_symmetric.h"

#include <cmath>
#include <optional>
#include <string>

namespace sym {

namespace {

std::string attenuationProblem(const Real& a) {
    return approx::attenuationProblem(a, approx::DecibelExponent::timesOneTenth);
}

/// Each value is refused where it is typed when it cannot be taken alone; the
/// order and the zeros together are checked by the optimization.
void askApproximation(SymState& state) {
    promptInt("Grau da aproximaçäo a obter", state.order, approx::orderProblem);
    promptInt("No. de zeros na orígem p/α.Q(w)/Qr(w)", state.originZeros, approx::zeroCountProblem);
    promptReal("Atenuaçäo mínima na banda de rejeiçäo", state.amin, attenuationProblem);
    promptReal("Atenuaçäo máxima na banda passante", state.amax, [&state](const Real& amax) {
        const std::string problem = attenuationProblem(amax);
        return problem.empty() ? approx::attenuationLimitsProblem(state.amin, amax) : problem;
    });
}

/// A target f sets |K| = ε·|f| at its passband extremum and, by the mirror
/// K(1/w)/ε = α²/(K(w)/ε), |K| = α²·ε/|f| at the stopband one: both sides' limits hold.
std::string targetProblem(Real f, Real epsilon, Real alpha) {
    std::string problem = approx::extremumTargetProblem(approx::Side::x, f, epsilon, alpha);
    return problem.empty() ? approx::extremumTargetProblem(approx::Side::y, f, epsilon, alpha) : problem;
}

/// For even n: asks for K(jw) = (2αQ − Qr)/Qr, whose stopband floor stays at
/// the unmodified α² when α is replaced by sqrt((α² + 1)/2).
void askModifiedApproximation(SymState& state) {
    if (state.order % 2 != 0) {
        state.modifiedApproximation = false;
        return;
    }
    plainOut.lineFeed();
    plainOut << "Aproximaçäo modificada (K(jw)=(2αQ(w)-Qr(w))/Qr(w))";
    askYesNo(state.modifiedApproximation);
    if (state.modifiedApproximation) {
        state.alpha = std::sqrt((state.alpha * state.alpha + 1) / 2);
        highlightOut.lineFeed();
        shell::writeRealLine("[α] modificado para: ", state.alpha);
    }
}

}  // namespace

void optimizationCommand(SymState& state) {
    writeLine("[Otimizaçäo para aproximaçäo racional simétrica]:");
    askApproximation(state);
    if (!shell::computeEpsilonAlpha(state.amax, state.amin, state.epsilon, state.alpha)) return;
    state.alphaUnmodified = state.alpha;
    askModifiedApproximation(state);
    const Real epsilon = state.epsilon;
    const Real alpha = state.alpha;
    const std::optional<OptimizationResult> result =
        optimizeSymmetric(state.order, state.originZeros, alpha, state.optimizationTolerance,
                          [epsilon, alpha](const Real& f) { return targetProblem(f, epsilon, alpha); });
    // Refused parameters leave the registers as they were.
    if (!result) return;
    state.result = {};
    state.result.unconverged = !result->met && !result->interrupted;
    state.result.interrupted = result->interrupted;
    if (result->held) state.result.held = shell::HeldDesign{*result->held, state.order, state.alpha};
}

}  // namespace sym
