#include "asym/optimization_command.h"

#include "asym/edit_extrema.h"
#include "common/approx/approximation_order.h"
#include "common/approx/classical/alternation.h"
#include "common/approx/fallback.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/input_limits.h"
#include "common/approx/polish.h"
#include "common/approx/product/alternating_optimization.h"
#include "common/approx/unattended_limit.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/poly/polynomial.h"
#include "common/poly/registers.h"
#include "common/poly/toolbox.h"
#include "common/shell/held_design.h"
#include "common/shell/initial_registers.h"
#include "common/shell/messages.h"
#include "common/shell/optimization_limit.h"
#include "common/shell/register_commands.h"
#include "common/shell/toolbox_solvers.h"

#include <cmath>
#include <optional>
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
    shell::loadInitialApproximation(n, data.m);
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
approx::SideSettings sideSettings(const AsymState& state, int m, const std::function<bool()>& keyWaiting,
                                  shell::Stalls stalls) {
    approx::SideSettings settings;
    settings.n = state.order;
    settings.m = m;
    settings.alpha = state.alpha;
    settings.settle = {state.optimizationTolerance, approx::SettleComparison::moveNotAboveTolerance, {"δ"}};
    settings.iterationLimit = state.iterationsBeforeInversion;
    settings.warnings = {"[*] Precisäo insuficiente no cálculo de raízes [*]", "[*] Seqüência de extremos inválida [*]"};
    settings.keyWaiting = keyWaiting;
    settings.stepLimit = shell::optimizationLimit();
    settings.solvers = shell::toolboxSolvers(stalls);
    return settings;
}

}  // namespace

namespace {

/// Registers X = α·X(w), Y = Yr(w) from polyX and polyY.
void loadRegisters(const AsymState& state) {
    regX = state.polyX;
    scaleX(state.alpha);
    regY = state.polyY;
    reversePolynomial(regY);
    trimPolynomial(regY);
}

void writeFinalLine(const OptimizationOutcome& outcome) {
    highlightOut.lineFeed();
    highlightOut.lineFeed();
    writeLine(outcome.met()         ? "[*] Otimizaçäo completa [*]"
              : outcome.interrupted ? approx::interruptedLine
                                    : shell::notConvergedLine);
}

approx::DesignSpecification specification(const AsymState& state) {
    approx::DesignSpecification spec;
    spec.order = state.order;
    spec.xOriginZeros = state.originZeros;
    spec.yOriginZeros = state.infinityZeros;
    spec.alpha = state.alpha;
    spec.xTargets = state.xExtremumValue;
    spec.yTargets = state.yExtremumValue;
    return spec;
}

/// Converging alternations of this program set a new smallest move within 14
/// pairs at most (over orders 3 to 20, Amax 0.1 to 3 dB, Amin 20 to 100 dB);
/// those that wander at the noise of the coefficients go hundreds of pairs
/// without one (order 11, 0.1 dB / 60 dB: 268, then 7270 before a chance settling).
constexpr int classicalStallPairs = 50;

/// The classical alternation on the state's polynomials (from a closed form
/// loaded into them, ended at its noise floor).
approx::AlternationResult alternateClassically(AsymState& state, const std::function<bool()>& keyWaiting,
                                             shell::Stalls stalls, bool fromClosedForm) {
    approx::AlternationSettings settings;
    settings.x = sideSettings(state, state.originZeros, keyWaiting, stalls);
    settings.y = sideSettings(state, state.infinityZeros, keyWaiting, stalls);
    // A singular system leaves a side that cannot be improved: the alternation
    // would go on with it unchanged and settle on frequencies that did not move.
    settings.singularSide = approx::SingularSide::stop;
    settings.keyWaiting = keyWaiting;
    settings.stallPairs = classicalStallPairs;
    settings.pairLimit = shell::optimizationLimit();
    if (fromClosedForm) approx::stopAtNoiseFloor(settings);
    const approx::SidePair sides{state.polyX, state.polyY, state.xExtremumValue, state.yExtremumValue,
                                 state.xExtremumFreq, state.yExtremumFreq};
    return approx::alternateSides(sides, settings);
}

/// The classical alternation's result in the registers, checked.
approx::DesignCheck takeClassical(const AsymState& state, approx::AlternationEnd end) {
    loadRegisters(state);
    return approx::checkDesign(state.polyX, state.polyY, specification(state), end == approx::AlternationEnd::settled);
}

/// The product form from the classical start; nothing when it fails (its reason written).
std::optional<approx::FactoredResult> optimizeFactored(AsymState& state, const std::function<bool()>& keyWaiting,
                                                       approx::FactoredState& design) {
    design = approx::initialFactoredState(state.order, state.originZeros, state.infinityZeros);
    approx::FactoredSettings settings;
    settings.settle = {state.optimizationTolerance, approx::SettleComparison::moveNotAboveTolerance, {"δ"}};
    settings.keyWaiting = keyWaiting;
    const approx::FactoredResult result = approx::optimizeFactored(specification(state), design, settings);
    if (result.end == approx::FactoredEnd::failed) {
        if (whereX() > 1) highlightOut.endLine();
        highlightOut << "[*] Forma fatorada: " << result.reason;
        highlightOut.endLine();
        return std::nullopt;
    }
    return result;
}

/// X and Y of the state (expanded from the zeros) and its extremum frequencies from a design held by its zeros.
void loadDesign(AsymState& state, const approx::FactoredState& design) {
    approx::expandDesign(design, state.order, state.polyX, state.polyY, state.xExtremumFreq, state.yExtremumFreq);
}

/// A design held by its zeros as the result: the state's polynomials and
/// frequencies, the registers from the zeros, and its check.
void holdDesign(AsymState& state, const approx::FactoredState& design, bool converged, OptimizationOutcome& outcome) {
    loadDesign(state, design);
    state.result.held = shell::HeldDesign{design, state.order, state.alpha};
    shell::loadHeldRegisters(*state.result.held);
    outcome.check = approx::checkDesign(design, specification(state), converged);
}

/// met where a design was found and is now held, failed otherwise (the state as it was).
approx::DesignOutcome holdIfFound(AsymState& state, const std::optional<approx::FactoredState>& design,
                                  OptimizationOutcome& outcome) {
    if (!design) return approx::DesignOutcome::failed;
    holdDesign(state, *design, true, outcome);
    return approx::DesignOutcome::met;
}

}  // namespace

OptimizationOutcome alternateHalfSteps(AsymState& state, const std::function<bool()>& keyWaiting) {
    OptimizationOutcome outcome;
    state.result = {};
    highlightOut.endLine();
    const AsymState start = state;
    AsymState coefficientState;
    const approx::DesignSpecification spec = specification(state);
    const approx::FactoredSettings polish = approx::polishSettings(state.optimizationTolerance, keyWaiting);
    std::optional<approx::FactoredState> closedForm;
    const auto alternation = [&](shell::Stalls stalls) {
        const approx::AlternationResult result = alternateClassically(state, keyWaiting, stalls, closedForm.has_value());
        outcome.pairs += result.pairs;
        outcome.check = takeClassical(state, result.end);
        return approx::coefficientOutcome({outcome.met(), result.end == approx::AlternationEnd::interrupted,
                                           result.end == approx::AlternationEnd::rootsGivenUp,
                                           result.end == approx::AlternationEnd::settled});
    };
    approx::FallbackSteps steps;
    steps.startFromClosedForm = [&] {
        closedForm = approx::closedFormDesign(spec, approx::ClosedFormPrecision::wide);
        if (closedForm) loadDesign(state, *closedForm);
        return closedForm.has_value();
    };
    steps.coefficientForm = [&] {
        const approx::DesignOutcome result = alternation(shell::Stalls::giveUp);
        coefficientState = state;
        return result;
    };
    steps.acceptClosedForm = [&] {
        return holdIfFound(state, approx::acceptedClosedForm(spec, *closedForm, polish), outcome);
    };
    steps.polish = [&] {
        const auto classical =
            approx::factoredStateOf(state.polyX, state.polyY, state.xExtremumFreq, state.yExtremumFreq, spec);
        return holdIfFound(state, classical ? approx::polishedDesign(spec, *classical, polish) : std::nullopt, outcome);
    };
    steps.productForm = [&] {
        approx::FactoredState design;
        const auto factored = optimizeFactored(state, keyWaiting, design);
        if (!factored) return approx::DesignOutcome::failed;
        outcome.pairs += factored->pairs;
        outcome.factoredPairs = factored->pairs;
        outcome.productForm = true;
        holdDesign(state, design, factored->end == approx::FactoredEnd::converged, outcome);
        if (outcome.met()) return approx::DesignOutcome::met;
        return factored->end == approx::FactoredEnd::interrupted ? approx::DesignOutcome::interrupted
                                                                 : approx::DesignOutcome::missed;
    };
    steps.coefficientFormWithDialog = [&] {
        state = start;
        closedForm.reset();
        return alternation(shell::Stalls::react);
    };
    steps.giveUp = [&](approx::DesignOutcome) {
        state = coefficientState;
        loadRegisters(state);
    };
    const approx::FallbackResult ended = approx::designWithFallback(steps);
    outcome.form = ended.form;
    outcome.interrupted = !outcome.met() && ended.outcome == approx::DesignOutcome::interrupted;
    writeFinalLine(outcome);
    state.result.unconverged = !outcome.met() && !outcome.interrupted;
    state.result.interrupted = outcome.interrupted;
    return outcome;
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
