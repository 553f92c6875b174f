#include "asym/register_commands.h"

#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/plot/charplot.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "common/shell/register_commands.h"

namespace asym {

void readPolynomialsCommand(AsymState& state) {
    // A file that does not exist ends the command with X, Y and α as they
    // were: rebuilding Y from whatever X held would silently change the function.
    const Polynomial savedX = regX;
    const Polynomial savedY = regY;
    plainOut << "Polinômio Y(w):";
    plainOut.endLine();
    const auto kind = readPolynomial(DenominatorFiles::taken);
    if (!kind) return;
    // Y keeps the constant that was read: K and the plot take it in through Y.cte.
    regY = regX;
    // A denominator saved by L (Yr(w) here, Qr(w) by sym-approx) is what K(jw)/ε
    // divides by already: reversed again it would be another function.
    if (*kind == PolynomialKind::plain) {
        reversePolynomial(regY);
        trimPolynomial(regY);
    }
    plainOut << "Polinômio α.X(w) (α é a cte.):";
    plainOut.endLine();
    if (!readPolynomial()) {
        regX = savedX;
        regY = savedY;
        return;
    }
    state.alpha = regX.cte;
    // The polynomials read are taken as given: no design is held, K takes them.
    state.result = {};
    plainOut << "α.X(w)/Yr(w) gerado.";
    plainOut.endLine();
}

void generateKsCommand(const AsymState& state) { shell::generateCharacteristicPolynomials(state.epsilon, state.result); }

void scaleFrequencyCommand(AsymState& state) { shell::scaleFrequencyCommand(state.result); }

void listFunctionCommand() {
    shell::listFunction("[Numerador de α.X(w)/Yr(w)]:", "[Denominador de α.X(w)/Yr(w)]:", "Yr(w)");
}

void plotCommand(AsymState& state) {
    CharPlotInput input;
    input.form = CharPlotForm::asym;
    input.alpha = state.alpha;
    shell::plotRegisters(input, state.plotLimitX, state.plotLimitY, state.result);
}

void numeratorRootsCommand(const AsymState& state) {
    writeLine("Raízes do polinômio X(w), freqüências dos [zeros de atenuaçäo]:");
    shell::listNumeratorRoots(state.result);
}

void denominatorRootsCommand(const AsymState& state) {
    writeLine("Raízes do polinômio Yr(w), freqüências dos [zeros de transmissäo]:");
    shell::listDenominatorRoots(state.result);
}

}  // namespace asym
