#include "sym/optimization_command.h"

#include "common/console/console.h"
#include "common/console/prompts.h"
#include "common/poly/polynomial.h"
#include "common/shell/messages.h"
#include "common/shell/register_commands.h"
#include "sym/optimize_symmetric.h"

#include <cmath>

namespace sym {

namespace {

void askApproximation(SymState& state) {
    promptInt("Grau da aproximaçäo a obter", state.order);
    promptInt("No. de zeros na orígem p/α.Q(w)/Qr(w)", state.originZeros);
    promptReal("Atenuaçäo mínima na banda de rejeiçäo", state.amin);
    promptReal("Atenuaçäo máxima na banda passante", state.amax);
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
    const OptimizationResult result =
        optimizeSymmetric(state.order, state.originZeros, state.alpha, state.optimizationTolerance);
    // Refused parameters leave the registers as they were.
    if (result.end == OptimizationEnd::invalidParameters) return;
    state.unconverged = !result.met;
    state.held.reset();
    if (result.held) state.held = shell::HeldDesign{*result.held, state.order, state.alpha};
}

}  // namespace sym
