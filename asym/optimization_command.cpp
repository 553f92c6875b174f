#include "asym/optimization_command.h"

#include "asym/edit_extrema.h"
#include "asym/half_step.h"
#include "common/console/console.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"
#include "sym/shared/approximation_order.h"
#include "sym/shared/initial_approximation.h"
#include "sym/shared/program_shell.h"

#include <cmath>

namespace asym {

namespace {

using symshared::promptInt;
using symshared::promptReal;
using symshared::writeLine;

void askSpecification(AsymState& state) {
    promptInt("Grau da aproximaçäo a obter", state.order);
    promptInt("No. de zeros de atenuaçäo na origem", state.originZeros);
    promptInt("No. de zeros de transmissäo no infinito", state.infinityZeros);
    promptReal("Atenuaçäo mínima na banda de rejeiçäo", state.amin);
    promptReal("Atenuaçäo máxima na banda passante", state.amax);
}

/// Where one side keeps its polynomial and arrays, and how it is named.
struct SideData {
    int m;            ///< zeros of this side's polynomial at the origin
    int otherZeros;   ///< zeros of the other side's polynomial at the origin
    const char* name; ///< the function whose extrema are listed
    Polynomial* poly;
    ExtremumArray* values;
    ExtremumArray* freqs;
};

SideData sideData(AsymState& state, Side side) {
    if (side == Side::x)
        return {state.originZeros, state.infinityZeros, "αX(w)/Yr(w)", &state.polyX, &state.xExtremumValue,
                &state.xExtremumFreq};
    return {state.infinityZeros, state.originZeros, "αY(w)/Xr(w)", &state.polyY, &state.yExtremumValue,
            &state.yExtremumFreq};
}

}  // namespace

bool initializeSide(AsymState& state, Side side) {
    const int n = state.order;
    const SideData data = sideData(state, side);
    // The extremum polynomial P′·Qr − P·Qr′ has degree 2n − 1 − otherZeros and
    // must fit in a Polynomial.
    if (!symshared::orderValid(n, data.m) || !symshared::extremumPolynomialFits(n, data.otherZeros)) {
        writeLine("[*] Parâmetros inválidos [*]");
        return false;
    }
    const int s = symshared::extremumCount(n, data.m);
    const int k = symshared::chebyshevOrder(n, data.m);
    highlightOut << "Aproximaçäo inicial: [w^" << (n - k) << ".C" << k << "(w)]";
    highlightOut.endLine();
    symshared::initialApproximation(n, data.m);
    *data.poly = regX;
    for (int i = 1; i <= s - 1; ++i) {
        (*data.values)[i] = (i - s) % 2 != 0 ? -1 : 1;
        (*data.freqs)[i] = 1;
    }
    return true;
}

namespace {

/// Initial approximation and targets of one side; false when n and m are refused.
bool prepareSide(AsymState& state, Side side) {
    if (!initializeSide(state, side)) return false;
    const SideData data = sideData(state, side);
    const int s = symshared::extremumCount(state.order, data.m);
    if (s >= 2) editExtrema(*data.values, s, data.name, side, state.epsilon, state.alpha);
    return true;
}

}  // namespace

int alternateHalfSteps(AsymState& state, const std::function<bool()>& keyWaiting) {
    HalfStepSettings x{state.order, state.originZeros, state.alpha, state.optimizationTolerance,
                       state.iterationsBeforeInversion, keyWaiting};
    HalfStepSettings y = x;
    y.m = state.infinityZeros;
    highlightOut.endLine();
    int pairs = 0;
    for (;;) {
        ++pairs;
        bool converged = optimizeHalfStep(state.polyX, state.polyY, state.xExtremumValue, state.xExtremumFreq, x);
        converged = optimizeHalfStep(state.polyY, state.polyX, state.yExtremumValue, state.yExtremumFreq, y) &&
                    converged;
        // A waiting key stays in the buffer: the menu reads it as its next command.
        if (converged || keyWaiting()) break;
    }
    regX = state.polyX;
    scaleX(state.alpha);
    regY = state.polyY;
    reversePolynomial(regY);
    trimPolynomial(regY);
    highlightOut.lineFeed();
    highlightOut.lineFeed();
    writeLine("[*] Otimizaçäo completa [*]");
    return pairs;
}

void optimizationCommand(AsymState& state) {
    writeLine("[Otimizaçäo para aproximaçäo racional]:");
    askSpecification(state);
    if (!symshared::computeEpsilonAlpha(state.amax, state.amin, state.epsilon, state.alpha)) return;

    highlightOut.lineFeed();
    writeLine("[Aproximaçäo para X(w)]:");
    if (!prepareSide(state, Side::x)) return;
    highlightOut.lineFeed();
    writeLine("[Aproximaçäo para Y(w)]:");
    if (!prepareSide(state, Side::y)) return;
    alternateHalfSteps(state, [] { return keyPressed(); });
}

}  // namespace asym
