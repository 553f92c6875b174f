#include "multiband/results.h"

#include "common/approx/characteristic_polynomials.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/poly/polyfile.h"
#include "common/poly/registers.h"
#include "common/poly/toolbox.h"

#include <cmath>

namespace multiband {

void generateKCommand(MultibandState& state) {
    if (!state.kComputed) {
        plainOut << "Näo há dados para gerar K.";
        plainOut.endLine();
        return;
    }
    if (!state.resultConverged) {
        writeLine("[*] Otimizaçäo näo convergiu");
        return;
    }
    regX = state.polyX;
    regY = state.polyY;
    // K(jw) = ε·X/Y: ε goes into the numerator's constant, so P(s) takes no ε of its own.
    scaleX(state.epsilon);
    approx::characteristicPolynomials(regX, regY, 1, toolboxSettings.trimThreshold);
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

/// The roots ±w_j of a band's factor as the product form holds them (not
/// found again from its coefficients), in the toolbox's root listing.
void listHeldRoots(const Polynomial& factor, const approx::ZeroGroup& group) {
    const int m = static_cast<int>(group.zeros.size());
    if (m == 0) return;
    for (int j = 1; j <= m; ++j) {
        const Real w = static_cast<Real>(sqrt(approx::preciseValue(group.zeros[j - 1])));
        rootList.re[m + 1 - j] = -w;
        rootList.re[m + j] = w;
    }
    for (int k = 1; k <= 2 * m; ++k) rootList.im[k] = 0;
    regX = factor;
    rootsFound = true;
    listRootList();
}

void listBandsOfKind(const MultibandState& state, bool passBands) {
    for (int i = 1; i <= state.bandCount; ++i) {
        const Band& b = state.band(i);
        if (b.passBand != passBands) continue;
        highlightOut << "Banda [" << i << "]:";
        highlightOut.endLine();
        listPolynomial(b.factor);
        if (state.heldDesign) listHeldRoots(b.factor, state.heldDesign->groups[i - 1]);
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
    // The root listings used the registers: they hold K(jw) again for the plot.
    regX = state.polyX;
    regY = state.polyY;
}

}  // namespace multiband
