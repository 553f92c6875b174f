#include "multiband/optimizer.h"

#include "common/approx/extremum_polynomial.h"
#include "common/approx/settle_check.h"
#include "common/console/console.h"
#include "common/poly/linsolve.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "multiband/approximation.h"
#include "multiband/plot.h"

#include <algorithm>
#include <cmath>

namespace multiband {

namespace {

constexpr int escKey = 27;
/// Upper limit of the last band, which extends to infinity.
constexpr Real infiniteEdge = 1e30L;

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

/// The extrema of band a in frequency order: the lower edge (or w = 0 for a first
/// band without zeros at the origin), the roots strictly inside, the upper edge.
/// Stores at most maxExtrema of them in extremumFreq and returns how many there are.
int collectExtrema(MultibandState& state, int a, int rootCount) {
    Band& band = state.band(a);
    const Real lo = lowerEdge(state, a);
    const Real hi = a < state.bandCount ? band.upperEdge : infiniteEdge;
    int c = 0;
    auto append = [&](Real w) {
        ++c;
        if (c <= maxExtrema) band.extremumFreq[c] = w;
    };
    if (a == 1) {
        if (state.originZeros == 0 && state.originTransmissionZeros == 0) append(0);
    } else {
        append(lo);
    }
    for (int k = 1; k <= rootCount; ++k) {
        const Real w = rootList.re[k];
        if (w > 0 && w > lo && w < hi) append(w);
    }
    if (a < state.bandCount) append(hi);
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

/// Whether every extremum moved by at most tol since the last step; each error
/// is shown on one line that the next overwrites.
bool frequenciesSettled(const Band& band, const approx::ExtremumArray& oldFreq, int r, Real tol) {
    const approx::SettleTest test{tol, approx::SettleComparison::moveNotAboveTolerance, {"Erro na freqüência "}};
    return approx::frequenciesSettled(test, r, band.extremumFreq, oldFreq);
}

void waitForStepKey(MultibandState& state) {
    plainOut.endLine();
    plainOut << "Toque uma tecla para prosseguir, ou ESC para completar";
    plainOut.endLine();
    int key = readKey();
    if (key == 0) readKey();  // the scan code of an extended key is not left for the menu
    if (key == escKey) state.parameters.showSteps = false;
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
/// when the system is singular (the solver has written its message).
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
    Polynomial& factor = band.factor;
    factor.degree = static_cast<std::int16_t>(2 * m);
    std::fill(factor.a.begin(), factor.a.begin() + factor.degree + 1, Real(0));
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

BandStepOutcome optimizeBand(MultibandState& state, int a) {
    Band& band = state.band(a);
    const int m = band.zeroCount();
    if (m == 0) return BandStepOutcome::finished;  // a band without zeros never changes
    const int r = m + 1;
    auto oldFreq = band.extremumFreq;
    const Real tol = state.parameters.optimizationTolerance;
    // Compared for equality after each increment, so 0 or a negative count
    // wraps around: the band is then stepped until it settles.
    std::int16_t iteration = 0;
    for (;;) {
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
            return BandStepOutcome::finished;
        }
        reduceToSquare(regX);
        // This program's failure reaction never gives up.
        [[maybe_unused]] const RootFinding found = approx::findSortedRoots();
        keepRealExtrema(regX.degree, showSteps);
        const int c = collectExtrema(state, a, regX.degree);
        if (showSteps) showExtrema(band, a, c);
        if (c != r) {
            plainOut.endLine();
            highlightOut << (c > r ? "[*] Extremos demais na banda " : "[*] Extremos a menos na banda ") << a;
            highlightOut.endLine();
            state.converged = true;
            return BandStepOutcome::finished;
        }
        state.converged = frequenciesSettled(band, oldFreq, r, tol);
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

OptimizationOutcome runOptimization(MultibandState& state) {
    bool singular = false;
    do {
        state.converged = true;
        for (int i = 1; i <= state.bandCount && !singular; ++i) {
            singular = optimizeBand(state, i) == BandStepOutcome::singularSystem;
        }
    } while (!singular && !state.converged && !keyPressed());
    if (!singular && state.converged) {
        plainOut.endLine();
        highlightOut << "[*] Otimizaçäo completa";
        highlightOut.endLine();
        state.kComputed = true;
        return OptimizationOutcome::completed;
    }
    // Only the completed optimization ends the last "Erro na freqüência" line
    // first; "[*] Interrompido" starts where the carriage return left the cursor.
    highlightOut << "[*] Interrompido";
    highlightOut.endLine();
    return OptimizationOutcome::interrupted;
}

}  // namespace multiband
