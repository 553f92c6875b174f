#include "asym/optimization_command.h"

#include "asym/edit_extrema.h"
#include "common/approx/alternation.h"
#include "common/approx/approximation_order.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/input_limits.h"
#include "common/console/console.h"
#include "common/console/prompts.h"
#include "common/poly/polynomial.h"
#include "common/poly/registers.h"
#include "common/poly/toolbox.h"
#include "common/shell/messages.h"
#include "common/shell/register_commands.h"

#include <cmath>
#include <string>

namespace asym {

namespace {

std::string attenuationProblem(const Real& a) {
    return approx::attenuationProblem(a, approx::DecibelExponent::timesOneTenth);
}

/// Each value is refused where it is typed when it cannot be taken alone; the
/// order and the zeros together are checked side by side afterwards.
void askSpecification(AsymState& state) {
    promptInt("Grau da aproximaçäo a obter", state.order, approx::orderProblem);
    promptInt("No. de zeros de atenuaçäo na origem", state.originZeros, approx::zeroCountProblem);
    promptInt("No. de zeros de transmissäo no infinito", state.infinityZeros, approx::zeroCountProblem);
    promptReal("Atenuaçäo mínima na banda de rejeiçäo", state.amin, attenuationProblem);
    promptReal("Atenuaçäo máxima na banda passante", state.amax, attenuationProblem);
}

/// Where one side keeps its polynomial and arrays, and how it is named.
struct SideData {
    int m;            ///< zeros of this side's polynomial at the origin
    int otherZeros;   ///< zeros of the other side's polynomial at the origin
    const char* name; ///< the function whose extrema are listed
    const char* where;       ///< how a refusal names this side's zeros
    const char* otherWhere;  ///< and the other side's
    Polynomial* poly;
    ExtremumArray* values;
    ExtremumArray* freqs;
};

SideData sideData(AsymState& state, Side side) {
    if (side == Side::x)
        return {state.originZeros, state.infinityZeros, "αX(w)/Yr(w)", "na origem", "no infinito", &state.polyX,
                &state.xExtremumValue, &state.xExtremumFreq};
    return {state.infinityZeros, state.originZeros, "αY(w)/Xr(w)", "no infinito", "na origem", &state.polyY,
            &state.yExtremumValue, &state.yExtremumFreq};
}

}  // namespace

bool initializeSide(AsymState& state, Side side) {
    const int n = state.order;
    const SideData data = sideData(state, side);
    // The extremum polynomial P′·Qr − P·Qr′ has degree 2n − 1 − otherZeros and
    // must fit in a Polynomial.
    if (!approx::orderValid(n, data.m) || !approx::extremumPolynomialFits(n, data.otherZeros)) {
        writeLine("[*] Parâmetros inválidos [*]");
        shell::writeRefusal(approx::orderWithZerosProblem(n, {data.m, data.where}, {data.otherZeros, data.otherWhere}));
        return false;
    }
    const int s = approx::extremumCount(n, data.m);
    const int k = approx::chebyshevOrder(n, data.m);
    highlightOut << "Aproximaçäo inicial: [w^" << (n - k) << ".C" << k << "(w)]";
    highlightOut.endLine();
    approx::initialApproximation(n, data.m);
    *data.poly = regX;
    approx::setDefaultExtremumTargets(s, *data.values);
    for (int i = 1; i <= s - 1; ++i) (*data.freqs)[i] = 1;
    return true;
}

namespace {

/// Initial approximation and targets of one side; false when n and m are refused.
bool prepareSide(AsymState& state, Side side) {
    if (!initializeSide(state, side)) return false;
    const SideData data = sideData(state, side);
    const int s = approx::extremumCount(state.order, data.m);
    if (s >= 2) editExtrema(*data.values, s, data.name, side, state.epsilon, state.alpha);
    return true;
}

/// One side's half-step as asym-approx runs it: frequencies settle when no move
/// exceeds the tolerance, iterationsBeforeInversion steps before the other side.
approx::SideSettings sideSettings(const AsymState& state, int m, const std::function<bool()>& keyWaiting) {
    approx::SideSettings settings;
    settings.n = state.order;
    settings.m = m;
    settings.alpha = state.alpha;
    settings.settle = {state.optimizationTolerance, approx::SettleComparison::moveNotAboveTolerance, {"δ"}};
    settings.iterationLimit = state.iterationsBeforeInversion;
    settings.warnings = {"[*] Precisäo insuficiente no cálculo de raízes [*]", "[*] Seqüência de extremos inválida [*]"};
    settings.keyWaiting = keyWaiting;
    return settings;
}

}  // namespace

int alternateHalfSteps(AsymState& state, const std::function<bool()>& keyWaiting) {
    approx::AlternationSettings settings;
    settings.x = sideSettings(state, state.originZeros, keyWaiting);
    settings.y = sideSettings(state, state.infinityZeros, keyWaiting);
    // A singular system leaves that side's polynomial as it was; the alternation goes on.
    settings.singularSide = approx::SingularSide::goOn;
    settings.keyWaiting = keyWaiting;
    highlightOut.endLine();
    const approx::SidePair sides{state.polyX, state.polyY, state.xExtremumValue, state.yExtremumValue,
                                 state.xExtremumFreq, state.yExtremumFreq};
    // This program's root-finder dialog never gives up; a waiting key stays for the menu.
    const approx::AlternationResult result = approx::alternateSides(sides, settings);
    regX = state.polyX;
    scaleX(state.alpha);
    regY = state.polyY;
    reversePolynomial(regY);
    trimPolynomial(regY);
    highlightOut.lineFeed();
    highlightOut.lineFeed();
    writeLine("[*] Otimizaçäo completa [*]");
    return result.pairs;
}

void optimizationCommand(AsymState& state) {
    writeLine("[Otimizaçäo para aproximaçäo racional]:");
    askSpecification(state);
    if (!shell::computeEpsilonAlpha(state.amax, state.amin, state.epsilon, state.alpha)) return;

    highlightOut.lineFeed();
    writeLine("[Aproximaçäo para X(w)]:");
    if (!prepareSide(state, Side::x)) return;
    highlightOut.lineFeed();
    writeLine("[Aproximaçäo para Y(w)]:");
    if (!prepareSide(state, Side::y)) return;
    alternateHalfSteps(state, [] { return keyPressed(); });
}

}  // namespace asym
