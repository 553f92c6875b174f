#include "multiband/optimizer.h"

#include "common/approx/classical/half_step.h"
#include "common/approx/fallback.h"
#include "common/approx/settle_check.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/numeric/floating_point_traps.h"
#include "common/poly/root_list.h"
#include "common/shell/toolbox_solvers.h"
#include "multiband/approximation.h"
#include "multiband/band_extrema.h"
#include "multiband/design_check.h"
#include "multiband/factored_bands.h"
#include "multiband/plot.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace multiband {

namespace {

/// One root of the band's reading, as the steps show it.
void showRoot(int k, approx::ExtremumRootKind kind, Real w) {
    switch (kind) {
        case approx::ExtremumRootKind::complex:
            highlightOut << "Extremo " << k << " complexo (ignorado)";
            highlightOut.endLine();
            return;
        case approx::ExtremumRootKind::positive:
            plainOut << "Extremo " << k << ": ";
            plainOut.writeScientific(w);
            plainOut.endLine();
            return;
        case approx::ExtremumRootKind::notPositive:
            highlightOut << "Extremo " << k << " imaginario (ignorado)";
            highlightOut.endLine();
            return;
    }
}

/// The extrema of band a in frequency order (band_extrema.h) from the roots
/// kept. Stores at most maxExtrema of them in extremumFreq and returns how many there are.
int collectExtrema(MultibandState& state, int a, const RootList& roots, int rootCount) {
    Band& band = state.band(a);
    int c = 0;
    forEachBandExtremum<Real>(bandFrame(state, a), std::span(roots.re).subspan(1, rootCount), [&](Real w) {
        ++c;
        if (c <= maxExtrema) band.extremumFreq[c] = w;
    });
    return c;
}

void showExtrema(const Band& band, int a, int c) {
    plainOut << "Extremos encontrados na banda " << a << ":";
    plainOut.endLine();
    for (int k = 1; k <= std::min(c, maxExtrema); ++k) {
        plainOut << "w" << k << ": ";
        plainOut.writeScientific(band.extremumFreq[k]);
        plainOut << "; f" << k << ": ";
        plainOut.writeScientific(band.extremumValue[k]);
        plainOut.endLine();
    }
}


void waitForStepKey(MultibandState& state) {
    plainOut.endLine();
    plainOut << "Toque uma tecla para prosseguir, ou ESC para completar";
    plainOut.endLine();
    int key = readKey();
    if (key == 0) readKey();  // the scan code of an extended key is not left for the menu
    if (key == keys::escape) state.parameters.showSteps = false;
}

/// w^n for a small integer n ≥ 0, by repeated multiplication (defined at w = 0).
Real integerPower(Real w, int n) {
    Real p = 1;
    for (int i = 0; i < n; ++i) p *= w;
    return p;
}

/// The fixed part of X (passband) or Y (stopband) at w: the zeros at the
/// origin and the factors of the other bands of the same kind.
Real otherFactorsAt(const MultibandState& state, int a, Real w) {
    const bool pass = state.band(a).passBand;
    Real rest = integerPower(w, pass ? state.originZeros : state.originTransmissionZeros);
    for (int j = 1; j <= state.bandCount; ++j) {
        if (j != a && state.band(j).passBand == pass) rest *= evaluatePolynomial(state.band(j).factor, w);
    }
    return rest;
}

/// Band a's half-step: the extrema of X/Y, the reduction from its lowest
/// non-zero power, every positive real root in place, and as many rows as the
/// band has extrema, in which the band's factor (even, made monic) gives X/Y
/// (passband) or α²·Y/X (stopband) its prescribed value.
approx::HalfStepRules bandRules(const MultibandState& state, int a) {
    const Band& band = state.band(a);
    const int m = band.zeroCount();
    approx::HalfStepRules rules;
    rules.reduction = approx::ExtremumReduction::lowestNonZero;
    // A diverging root finder or a wild factor overflows under the suspended
    // traps of the band step: what is not finite fails the step.
    rules.overflowEndsSearch = false;
    rules.reading = approx::ExtremumReading::positiveInPlace;
    rules.extrema = m + 1;
    rules.unknowns = m + 1;
    rules.settle = bandSettleTest(state);
    rules.rows.form = approx::RowForm::valueEqualsTarget;
    rules.rows.zerosAtOrigin = 0;
    rules.rows.normalizationRow = false;
    const Real alphaSquared = state.alpha * state.alpha;
    rules.rows.rightHandSide = [&state, a, alphaSquared](Real w, Real f) {
        const Real rest = otherFactorsAt(state, a, w);
        return state.band(a).passBand ? f * evaluatePolynomial(state.polyY, w) / rest
                                      : (evaluatePolynomial(state.polyX, w) / rest) * f / alphaSquared;
    };
    rules.solved = {2 * m, 0, true, true};
    rules.iterationLimit = state.parameters.iterationsPerBand;
    return rules;
}

}  // namespace

approx::HalfStepEnd optimizeBand(MultibandState& state, int a, int& stepsLeft) {
    Band& band = state.band(a);
    const int m = band.zeroCount();
    if (m == 0) return approx::HalfStepEnd::completed;  // a band without zeros never changes
    const int r = m + 1;
    // A diverging root finder or a wild factor overflows here: the values that
    // are not finite then fail the step (no extremum, no factor) and the
    // product form takes over, where the program would have ended.
    FloatingPointTrapsSuspended quiet;
    approx::HalfStepHooks hooks;
    hooks.stepAllowed = [&stepsLeft] {
        if (stepsLeft <= 0) return false;
        --stepsLeft;
        return true;
    };
    hooks.examine = [&](const Polynomial& d) {
        if (state.parameters.showSteps) {
            clearScreen();
            plainOut << "Banda " << a << ": Extremos (1 lado) de polinômio de grau " << int(d.degree);
            plainOut.endLine();
        }
        if (d.degree >= 0) return true;
        // X/Y is constant: there are no extrema to place the zeros by.
        highlightOut << "[*] Polinômio de extremos nulo na banda " << a;
        highlightOut.endLine();
        state.converged = true;
        return false;
    };
    hooks.showRoot = [&state](int k, approx::ExtremumRootKind kind, Real w) {
        if (state.parameters.showSteps) showRoot(k, kind, w);
    };
    hooks.collect = [&](const RootList& roots, int count, approx::ExtremumArray&) {
        const int c = collectExtrema(state, a, roots, count);
        if (state.parameters.showSteps) showExtrema(band, a, c);
        if (c == r) return true;
        plainOut.endLine();
        highlightOut << (c > r ? "[*] Extremos demais na banda " : "[*] Extremos a menos na banda ") << a;
        highlightOut.endLine();
        state.converged = true;
        return false;
    };
    hooks.settleTested = [&state](bool settled) {
        state.converged = settled;
        if (state.parameters.showSteps) waitForStepKey(state);
    };
    hooks.accept = [&state, &band](const Polynomial& factor, approx::ExtremumRatio& ratio) {
        band.factor = factor;
        buildXY(state);
        ratio = {state.polyX, state.polyY};
    };
    hooks.keyWaiting = [] { return keyPressed(); };
    const approx::HalfStepResult step =
        approx::halfStep(band.factor, {state.polyX, state.polyY}, band.extremumValue, band.extremumFreq,
                         band.extremumFreq, bandRules(state, a), hooks, shell::toolboxSolvers(shell::Stalls::react));
    if (step.end == approx::HalfStepEnd::completed && state.parameters.showSteps) showCharacteristicPlot(state);
    return step.end;
}

namespace {

/// The classical passes until the extremum frequencies settle or a key is
/// waiting; gaveUp: a band step could not go on, or the passes settled on a
/// wrong count of extrema (its message ended the line).
approx::DesignOutcome classicalPasses(MultibandState& state, int& stepsLeft, bool& gaveUp) {
    bool miscounted = false;
    gaveUp = false;
    do {
        state.converged = true;
        miscounted = false;
        for (int i = 1; i <= state.bandCount; ++i) {
            switch (optimizeBand(state, i, stepsLeft)) {
                case approx::HalfStepEnd::completed: break;
                case approx::HalfStepEnd::miscounted: miscounted = true; break;
                case approx::HalfStepEnd::stepLimit: return approx::DesignOutcome::failed;
                default: gaveUp = true; return approx::DesignOutcome::failed;
            }
        }
    } while (!state.converged && !keyPressed());
    if (!state.converged) return approx::DesignOutcome::interrupted;
    gaveUp = miscounted;
    if (miscounted) return approx::DesignOutcome::failed;
    const bool met = checkDesign(state, convertedPolynomial<numeric::PreciseReal>(state.polyX),
                                 convertedPolynomial<numeric::PreciseReal>(state.polyY))
                         .met();
    return met ? approx::DesignOutcome::met : approx::DesignOutcome::missed;
}

approx::DesignOutcome reportCompleted(MultibandState& state) {
    plainOut.endLine();
    highlightOut << "[*] Otimizaçäo completa";
    highlightOut.endLine();
    state.kComputed = true;
    state.resultConverged = true;
    return approx::DesignOutcome::met;
}

approx::DesignOutcome reportInterrupted() {
    // Only the completed optimization ends the last "Erro na freqüência" line
    // first; "[*] Interrompido" starts where the carriage return left the cursor.
    highlightOut << "[*] Interrompido";
    highlightOut.endLine();
    return approx::DesignOutcome::interrupted;
}

/// The result stays in the bands, polyX and polyY for L and G; K refuses it.
approx::DesignOutcome reportNotConverged(MultibandState& state, const std::string& reason) {
    plainOut.endLine();
    writeLine(reason);
    writeLine("[*] Otimizaçäo näo convergiu");
    state.kComputed = true;
    state.resultConverged = false;
    return approx::DesignOutcome::missed;
}

/// The product form from the classical start: the zeros spread over each
/// band, every extremum frequency 0; its outcome reported (a result that
/// did not converge, kept for L and G, is missed).
approx::DesignOutcome continueInProductForm(MultibandState& state) {
    for (int i = 1; i <= state.bandCount; ++i) state.band(i).extremumFreq.fill(0);
    HeldBands held = initialHeldBands(state);
    const FactoredBandsResult result = optimizeBandsFactored(state, held, factoredStepLimit);
    state.lastOptimization.productForm = true;
    state.lastOptimization.factoredSteps = result.steps;
    const approx::FactoredRatio& design = held.ratio;
    storeHeldDesign(state, design);
    switch (result.end) {
        case FactoredBandsEnd::interrupted: return reportInterrupted();
        case FactoredBandsEnd::failed: return reportNotConverged(state, "[*] Forma fatorada: " + result.reason);
        case FactoredBandsEnd::stepLimit: return reportNotConverged(state, "[*] Forma fatorada: sem convergência");
        case FactoredBandsEnd::converged: break;
    }
    const approx::DesignCheck check = checkDesign(state, approx::preciseSide(design, true), approx::preciseSide(design, false));
    if (!check.met()) return reportNotConverged(state, faultLine(check));
    state.heldDesign = design;
    return reportCompleted(state);
}

/// The classical result polished: its bands by their zeros, the product form
/// from there to stagnation without a progress line; met where the design is
/// checked and held, failed (the classical result as it was) otherwise.
approx::DesignOutcome polishClassical(MultibandState& state) {
    const MultibandState classical = state;
    auto held = classicalHeldBands(state);
    if (held) {
        const approx::SettleTest silent{state.parameters.optimizationTolerance,
                                        approx::SettleComparison::moveNotAboveTolerance, {nullptr}};
        const FactoredBandsResult result = optimizeBandsFactored(state, *held, factoredStepLimit, silent);
        const approx::FactoredRatio& design = held->ratio;
        if (result.end == FactoredBandsEnd::converged &&
            checkDesign(state, approx::preciseSide(design, true), approx::preciseSide(design, false)).met()) {
            storeHeldDesign(state, design);
            state.heldDesign = design;
            return approx::DesignOutcome::met;
        }
    }
    state = classical;
    return approx::DesignOutcome::failed;
}

}  // namespace

approx::DesignOutcome runOptimization(MultibandState& state) {
    state.heldDesign.reset();
    state.lastOptimization = {};
    bool gaveUp = false;
    approx::FallbackSteps steps;
    steps.coefficientForm = [&] {
        int stepsLeft = classicalStepLimit;
        const approx::DesignOutcome outcome = classicalPasses(state, stepsLeft, gaveUp);
        state.lastOptimization.classicalSteps = classicalStepLimit - stepsLeft;
        return outcome;
    };
    // The progress line is still open unless a band step's message ended it.
    steps.closeProgressLine = [&gaveUp] {
        if (!gaveUp) plainOut.endLine();
    };
    steps.polish = [&state] { return polishClassical(state); };
    steps.productForm = [&state] { return continueInProductForm(state); };
    const approx::FallbackResult result = approx::designWithFallback(steps);
    if (result.form == approx::DesignForm::product) return result.outcome;
    return result.outcome == approx::DesignOutcome::met ? reportCompleted(state) : reportInterrupted();
}

}  // namespace multiband
