#include "sym/register_commands.h"

#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/plot/charplot.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "common/shell/register_commands.h"

namespace sym {

void readPolynomialCommand(SymState& state) {
    // Nothing read (a missing file, or a denominator saved by L, which is no
    // α.Q(w)): X and Y stay as they were, Y.cte included.
    if (!readPolynomial()) return;
    // The polynomial read is taken as given: no design is held, K takes it.
    state.result = {};
    // The constant read stays in X and plays the role of α.
    regY = regX;
    reversePolynomial(regY);
    trimPolynomial(regY);
    regY.cte = 1;
    plainOut << "α.Q(w)/Qr(w) gerado.";
    plainOut.endLine();
}

void listNumeratorCommand() {
    writeLine("[α.Q(w)]:");
    listPolynomial(regX);
}

void listFunctionCommand() {
    shell::listFunction("[Numerador de α.Q(w)/Qr(w)]:", "[Denominador de α.Q(w)/Qr(w)]:", "Qr(w)");
}

void generateKsCommand(const SymState& state) { shell::generateCharacteristicPolynomials(state.epsilon, state.result); }

void scaleFrequencyCommand(SymState& state) { shell::scaleFrequencyCommand(state.result); }

void plotCommand(SymState& state) {
    CharPlotInput input;
    input.form = CharPlotForm::sym;
    input.alpha = state.alpha;
    input.alphaUnmodified = state.alphaUnmodified;
    input.modifiedApproximation = &state.modifiedApproximation;
    shell::plotRegisters(input, state.plotLimitX, state.plotLimitY, state.result);
}

void rootsCommand(const SymState& state) {
    writeLine("Raízes de Q(w), freqüências dos [zeros de atenuaçäo]:");
    shell::listNumeratorRoots(state.result);
}

}  // namespace sym
