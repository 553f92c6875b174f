#include "sym/register_commands.h"

#include "common/console/console.h"
#include "common/plot/charplot.h"
#include "common/poly/normalize.h"
#include "common/poly/polyfile.h"
#include "common/poly/polynomial.h"
#include "sym/shared/program_shell.h"
#include "sym/shared/root_listing.h"

namespace sym {

using symshared::writeLine;
using symshared::writeRefusal;

void readPolynomialCommand() {
    // Nothing read (a missing file): X and Y stay as they were, Y.cte included.
    if (!readPolynomial()) return;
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
    symshared::listFunction("[Numerador de α.Q(w)/Qr(w)]:", "[Denominador de α.Q(w)/Qr(w)]:");
}

void generateKsCommand(const SymState& state) {
    if (!symshared::characteristicPolynomialsPossible(state.epsilon)) return;
    regZ = regX;
    regT = regY;
    substituteS(regX);
    substituteS(regY);
    makeMonic(regX);
    makeMonic(regY);
    regY.cte = regY.cte / regX.cte / state.epsilon;
    regX.cte = 1;
    symshared::listCharacteristicPolynomials();
    regX = regZ;
    regY = regT;
}

void scaleFrequencyCommand() { normalizeFrequency(); }

void plotCommand(SymState& state) {
    CharPlotInput input;
    input.form = CharPlotForm::sym;
    input.alpha = state.alpha;
    input.alphaUnmodified = state.alphaUnmodified;
    input.modifiedApproximation = &state.modifiedApproximation;
    symshared::plotRegisters(input, state.plotLimitX, state.plotLimitY);
}

void rootsCommand() {
    writeLine("Raízes de Q(w), freqüências dos [zeros de atenuaçäo]:");
    symshared::findAndListRoots();
}

}  // namespace sym
