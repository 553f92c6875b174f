#include "multiband/results.h"

#include "common/approx/characteristic_polynomials.h"
#include "common/console/console.h"
#include "common/poly/polyfile.h"
#include "common/poly/registers.h"

namespace multiband {

void generateKCommand(MultibandState& state) {
    if (!state.kComputed) {
        plainOut << "Näo há dados para gerar K.";
        plainOut.endLine();
        return;
    }
    regX = state.polyX;
    regY = state.polyY;
    // K(jw) = ε·X/Y: ε goes into the numerator's constant, so P(s) takes no ε of its own.
    scaleX(state.epsilon);
    approx::characteristicPolynomials(1);
    highlightOut << "Polinômio [P(s)]:";
    highlightOut.endLine();
    listPolynomial(regY);
    highlightOut << "Polinômio [F(s)]:";
    highlightOut.endLine();
    listPolynomial(regX);
    // The plot reads the registers: they hold K(jw) again.
    regX = state.polyX;
    regY = state.polyY;
}

namespace {

void listBandsOfKind(const MultibandState& state, bool passBands) {
    for (int i = 1; i <= state.bandCount; ++i) {
        const Band& b = state.band(i);
        if (b.passBand != passBands) continue;
        highlightOut << "Banda [" << i << "]:";
        highlightOut.endLine();
        listPolynomial(b.factor);
    }
}

}  // namespace

void listFactorsCommand(const MultibandState& state) {
    if (!state.kComputed) {
        plainOut << "Näo há K calculado.";
        plainOut.endLine();
        return;
    }
    highlightOut << "[Fatores do numerador de K(jw)/e]:";
    highlightOut.endLine();
    listBandsOfKind(state, true);
    highlightOut << "[Fatores do denominador de K(jw)/e]:";
    highlightOut.endLine();
    listBandsOfKind(state, false);
    highlightOut << "Zeros de [atenuaçäo] na origem: " << int(state.originZeros);
    highlightOut.endLine();
    highlightOut << "Zeros de [transmissäo] na origem: " << int(state.originTransmissionZeros);
    highlightOut.endLine();
}

}  // namespace multiband
