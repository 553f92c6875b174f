#include "multiband/optimizer.h"

#include "common/approx/extremum_polynomial.h"
#include "common/approx/settle_check.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/numeric/floating_point_traps.h"
#include "common/poly/linsolve.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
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

/// regX := D = X′·Y − X·Y′, whose zeros are the extrema of X/Y; trimmed.
void formExtremumPolynomial(const MultibandState& state) {
    regX = state.polyX;
    regY = state.polyY;
    approx::extremumPolynomial();
}

/// Roots u of D(u) become extremum frequencies w = √u; complex and
/// non-positive roots are cleared so that no band takes them.
void keepRealExtrema(int count, bool showSteps) {
    for (int k = 1; k <= count; ++k) {
        Real& re = rootList.re[k];
        Real& im = rootList.im[k];
        if (im != 0) {
            re = 0;
            im = 0;
            if (showSteps) {
                highlightOut << "Extremo " << k << " complexo (ignorado)";
                highlightOut.endLine();
            }
        } else if (re > 0) {
            re = std::sqrt(re);
            if (showSteps) {
                plainOut << "Extremo " << k << ": ";
                plainOut.writeScientific(re);
                plainOut.endLine();
            }
        } else {
            re = 0;
            im = 0;
            if (showSteps) {
                highlightOut << "Extremo " << k << " imaginario (ignorado)";
                highlightOut.endLine();
            }
        }
    }
}

/// The extrema of band a in frequency order (band_extrema.h) from the roots
/// kept. Stores at most maxExtrema of them in extremumFreq and returns how many there are.
int collectExtrema(MultibandState& state, int a, int rootCount) {
    Band& band = state.band(a);
    int c = 0;
    forEachBandExtremum<Real>(bandFrame(state, a), std::span(rootList.re).subspan(1, rootCount), [&](Real w) {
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

/// Solves for the even coefficients of band a's factor so that X/Y (passband)
/// or α²·Y/X (stopband) equals the prescribed value at each extremum. False
/// when the system is singular (the solver has written its message) or its
/// solution is not finite.
bool solveBandFactor(MultibandState& state, int a) {
    Band& band = state.band(a);
    const int m = band.zeroCount();
    const int r = m + 1;
    const Real alphaSquared = state.alpha * state.alpha;
    LinearSystem system;
    for (int k = 1; k <= r; ++k) {
        const Real w = band.extremumFreq[k];
        const Real f = band.extremumValue[k];
        const Real wSquared = w * w;
        Real column = 1;
        for (int j = 1; j <= r; ++j) {
            system.m[k][j] = column;
            column *= wSquared;
        }
        const Real rest = otherFactorsAt(state, a, w);
        system.m[k][r + 1] = band.passBand ? f * evaluatePolynomial(state.polyY, w) / rest
                                           : (evaluatePolynomial(state.polyX, w) / rest) * f / alphaSquared;
    }
    if (!solveLinearSystem(system, r)) return false;
    // Values the 80-bit arithmetic could not carry leave the factor as it was.
    for (int k = 1; k <= r; ++k) {
        if (!std::isfinite(system.m[k][r + 1])) return false;
    }
    Polynomial& factor = band.factor;
    factor.degree = static_cast<std::int16_t>(2 * m);
    for (int i = 0; i <= 2 * m; ++i) factor.a[i] = 0;
    for (int k = 1; k <= r; ++k) factor.a[2 * (k - 1)] = system.m[k][r + 1];
    factor.cte = 1;
    makeMonic(factor);
    return true;
}

}  // namespace

void reduceToSquare(Polynomial& d) {
    int j0 = 0;
    while (d.a[j0] == 0) ++j0;
    approx::reduceToSquare(d, j0);
}

BandStepOutcome optimizeBand(MultibandState& state, int a, int& stepsLeft) {
    Band& band = state.band(a);
    const int m = band.zeroCount();
    if (m == 0) return BandStepOutcome::finished;  // a band without zeros never changes
    const int r = m + 1;
    auto oldFreq = band.extremumFreq;
    // Compared for equality after each increment, so 0 or a negative count
    // wraps around: the band is then stepped until it settles.
    std::int16_t iteration = 0;
    // A diverging root finder or a wild factor overflows here: the values that
    // are not finite then fail the step (no extremum, no factor) and the
    // product form takes over, where the program would have ended.
    FloatingPointTrapsSuspended quiet;
    for (;;) {
        if (stepsLeft <= 0) return BandStepOutcome::stepLimit;
        --stepsLeft;
        formExtremumPolynomial(state);
        const bool showSteps = state.parameters.showSteps;
        if (showSteps) {
            clearScreen();
            plainOut << "Banda " << a << ": Extremos (1 lado) de polinômio de grau " << int(regX.degree);
            plainOut.endLine();
        }
        if (regX.degree < 0) {
            // X/Y is constant: there are no extrema to place the zeros by.
            highlightOut << "[*] Polinômio de extremos nulo na banda " << a;
            highlightOut.endLine();
            state.converged = true;
            return BandStepOutcome::extremaMiscounted;
        }
        reduceToSquare(regX);
        if (approx::findSortedRoots() == RootFinding::givenUp) return BandStepOutcome::rootsGivenUp;
        keepRealExtrema(regX.degree, showSteps);
        const int c = collectExtrema(state, a, regX.degree);
        if (showSteps) showExtrema(band, a, c);
        if (c != r) {
            plainOut.endLine();
            highlightOut << (c > r ? "[*] Extremos demais na banda " : "[*] Extremos a menos na banda ") << a;
            highlightOut.endLine();
            state.converged = true;
            return BandStepOutcome::extremaMiscounted;
        }
        state.converged = approx::frequenciesSettled(bandSettleTest(state), r, band.extremumFreq, oldFreq);
        if (state.parameters.showSteps) waitForStepKey(state);
        oldFreq = band.extremumFreq;
        if (!solveBandFactor(state, a)) return BandStepOutcome::singularSystem;
        buildXY(state);
        iteration = static_cast<std::int16_t>(iteration + 1);
        if (iteration == state.parameters.iterationsPerBand || state.converged || keyPressed()) {
            if (state.parameters.showSteps) showCharacteristicPlot(state);
            return BandStepOutcome::finished;
        }
    }
}

namespace {

enum class DescribedEnd {
    settled,
    interrupted,
    gaveUp,     ///< could not go on, or settled on a wrong count of extrema; its message ended the line
    exhausted,  ///< the step limit: the progress line is still open
};

/// The described passes until the extremum frequencies settle or a key is waiting.
DescribedEnd describedPasses(MultibandState& state, int& stepsLeft) {
    bool miscounted = false;
    do {
        state.converged = true;
        miscounted = false;
        for (int i = 1; i <= state.bandCount; ++i) {
            switch (optimizeBand(state, i, stepsLeft)) {
                case BandStepOutcome::finished: break;
                case BandStepOutcome::extremaMiscounted: miscounted = true; break;
                case BandStepOutcome::singularSystem:
                case BandStepOutcome::rootsGivenUp: return DescribedEnd::gaveUp;
                case BandStepOutcome::stepLimit: return DescribedEnd::exhausted;
            }
        }
    } while (!state.converged && !keyPressed());
    if (!state.converged) return DescribedEnd::interrupted;
    return miscounted ? DescribedEnd::gaveUp : DescribedEnd::settled;
}

DescribedEnd runDescribedPasses(MultibandState& state) {
    int stepsLeft = describedStepLimit;
    const DescribedEnd end = describedPasses(state, stepsLeft);
    state.lastOptimization.describedSteps = describedStepLimit - stepsLeft;
    return end;
}

OptimizationOutcome reportCompleted(MultibandState& state) {
    plainOut.endLine();
    highlightOut << "[*] Otimizaçäo completa";
    highlightOut.endLine();
    state.kComputed = true;
    state.resultConverged = true;
    return OptimizationOutcome::completed;
}

OptimizationOutcome reportInterrupted() {
    // Only the completed optimization ends the last "Erro na freqüência" line
    // first; "[*] Interrompido" starts where the carriage return left the cursor.
    highlightOut << "[*] Interrompido";
    highlightOut.endLine();
    return OptimizationOutcome::interrupted;
}

/// The result stays in the bands, polyX and polyY for L and G; K refuses it.
OptimizationOutcome reportNotConverged(MultibandState& state, const std::string& reason) {
    plainOut.endLine();
    writeLine(reason);
    writeLine("[*] Otimizaçäo näo convergiu");
    state.kComputed = true;
    state.resultConverged = false;
    return OptimizationOutcome::notConverged;
}

/// The product form from the described start: the zeros spread over each
/// band, every extremum frequency 0. An open progress line is ended first.
OptimizationOutcome continueInProductForm(MultibandState& state, bool progressLineOpen) {
    if (progressLineOpen) plainOut.endLine();
    writeLine("[*] Continuando pela forma fatorada");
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

}  // namespace

OptimizationOutcome runOptimization(MultibandState& state) {
    state.heldDesign.reset();
    state.lastOptimization = {};
    const DescribedEnd end = runDescribedPasses(state);
    switch (end) {
        case DescribedEnd::interrupted: return reportInterrupted();
        case DescribedEnd::settled:
            if (checkDesign(state, convertedPolynomial<numeric::PreciseReal>(state.polyX),
                            convertedPolynomial<numeric::PreciseReal>(state.polyY)).met())
                return reportCompleted(state);
            break;
        case DescribedEnd::gaveUp:
        case DescribedEnd::exhausted: break;
    }
    return continueInProductForm(state, end != DescribedEnd::gaveUp);
}

}  // namespace multiband
