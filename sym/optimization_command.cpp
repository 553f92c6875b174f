#include "optimization_command.h"

#include "console/console.h"
#include "optimize_symmetric.h"
#include "poly/polynomial.h"
#include "poly/toolbox.h"

#include <cmath>

namespace sym {

namespace {

void writeValueLine(const char* label, Real value) {
    highlightOut << label;
    highlightOut.writeReal(value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    highlightOut.endLine();
}

void askApproximation(SymState& state) {
    plainOut << "Grau da aproximaçäo a obter";
    readInt(state.order);
    plainOut << "No. de zeros na orígem p/α.Q(w)/Qr(w)";
    readInt(state.originZeros);
    plainOut << "Atenuaçäo mínima na banda de rejeiçäo";
    readReal(state.amin);
    plainOut << "Atenuaçäo máxima na banda passante";
    readReal(state.amax);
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
        writeValueLine("[α] modificado para: ", state.alpha);
    }
}

}  // namespace

void optimizationCommand(SymState& state) {
    highlightOut << "[Otimizaçäo para aproximaçäo racional simétrica]:";
    highlightOut.endLine();
    askApproximation(state);
    // ε and α need attenuations above 0 dB: 10^(a/10) − 1 must be positive.
    if (state.amax <= 0 || state.amin <= 0) {
        highlightOut << "[*] Parâmetros inválidos [*]";
        highlightOut.endLine();
        return;
    }
    state.epsilon = std::sqrt(power(10, 0.1L * state.amax) - 1);
    highlightOut.lineFeed();
    writeValueLine("[ε]: ", state.epsilon);
    state.alpha = std::sqrt(std::sqrt(power(10, 0.1L * state.amin) - 1) / state.epsilon);
    writeValueLine("[α]: ", state.alpha);
    state.alphaUnmodified = state.alpha;
    askModifiedApproximation(state);
    optimizeSymmetric(state.order, state.originZeros, state.alpha, state.optimizationTolerance);
}

}  // namespace sym
