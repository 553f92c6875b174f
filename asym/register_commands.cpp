#include "asym/register_commands.h"

#include "common/console/console.h"
#include "common/plot/charplot.h"
#include "common/poly/normalize.h"
#include "common/poly/polyfile.h"
#include "common/poly/polynomial.h"
#include "sym/shared/program_shell.h"
#include "sym/shared/root_listing.h"

namespace asym {

using symshared::writeLine;
using symshared::writeRefusal;

void readPolynomialsCommand(AsymState& state) {
    // A file that does not exist ends the command with X, Y and α as they
    // were: rebuilding Y from whatever X held would silently change the function.
    const Polynomial savedX = regX;
    const Polynomial savedY = regY;
    plainOut << "Polinômio Y(w):";
    plainOut.endLine();
    if (!readPolynomial()) return;
    // Y keeps the constant that was read: K and the plot take it in through Y.cte.
    regY = regX;
    reversePolynomial(regY);
    trimPolynomial(regY);
    plainOut << "Polinômio α.X(w) (α é a cte.):";
    plainOut.endLine();
    if (!readPolynomial()) {
        regX = savedX;
        regY = savedY;
        return;
    }
    state.alpha = regX.cte;
    plainOut << "α.X(w)/Yr(w) gerado.";
    plainOut.endLine();
}

void generateKsCommand(const AsymState& state) {
    if (!symshared::characteristicPolynomialsPossible(state.epsilon)) return;
    regZ = regX;
    regT = regY;
    makeMonic(regX);
    makeMonic(regY);
    regY.cte = regY.cte / regX.cte / state.epsilon;
    regX.cte = 1;
    substituteS(regX);
    substituteS(regY);
    symshared::listCharacteristicPolynomials();
    regX = regZ;
    regY = regT;
}

void listFunctionCommand() {
    symshared::listFunction("[Numerador de α.X(w)/Yr(w)]:", "[Denominador de α.X(w)/Yr(w)]:");
}

void plotCommand(AsymState& state) {
    CharPlotInput input;
    input.form = CharPlotForm::asym;
    input.alpha = state.alpha;
    symshared::plotRegisters(input, state.plotLimitX, state.plotLimitY);
}

void scaleFrequencyCommand() { normalizeFrequency(); }

void numeratorRootsCommand() {
    writeLine("Raízes do polinômio X(w), freqüências dos [zeros de atenuaçäo]:");
    symshared::findAndListRoots();
}

void denominatorRootsCommand() {
    writeLine("Raízes do polinômio Yr(w), freqüências dos [zeros de transmissäo]:");
    regT = regX;
    regX = regY;
    symshared::findAndListRoots();
    regX = regT;
}

}  // namespace asym
