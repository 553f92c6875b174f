#include "sym/optimize_symmetric.h"

#include "common/approx/approximation_order.h"
#include "common/approx/coefficient_system.h"
#include "common/approx/extremum_polynomial.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/input_limits.h"
#include "common/approx/settle_check.h"
#include "common/console/console.h"
#include "common/console/prompts.h"
#include "common/poly/linsolve.h"
#include "common/poly/polynomial.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "common/shell/messages.h"

#include <cmath>

namespace sym {

namespace {

// The continuation in α starts by doubling it; each settling after a
// divergence takes one more square root of the step.
constexpr Real initialStepFactor = 2;
// While α is raised the frequencies only have to settle roughly before α is
// brought back towards α₀.
constexpr Real raisedTolerance = 0.5L;
// Start value of the previous frequencies: above the band 0 ≤ w < 1, so the
// first iteration never counts as settled.
constexpr Real previousFrequencyStart = 2;

void writeAlpha(Real alpha) {
    highlightOut.writeReal(alpha, toolboxSettings.realWidth, toolboxSettings.realDecimals);
}

bool parametersValid(int n, int m) { return approx::orderValid(n, m) && approx::extremumPolynomialFits(n, m); }

/// The s − 1 extremum frequencies from the root list; false at the first root
/// that is not a real u ≥ 0 (or that the reduced polynomial does not have).
bool readExtremumFrequencies(int s, ExtremumArray& freq) {
    for (int i = 1; i <= s - 1; ++i) {
        if (i > regX.degree || rootList.im[i] != 0 || rootList.re[i] < 0) return false;
        freq[i] = std::sqrt(rootList.re[i]);
    }
    return true;
}

/// Writes the progress lines; true when every frequency moved by less than tolerance.
bool frequenciesSettled(int s, const ExtremumArray& freq, const ExtremumArray& previous, Real tolerance) {
    const approx::SettleTest test{tolerance, approx::SettleComparison::moveBelowTolerance, {"δ"}};
    return approx::frequenciesSettled(test, s - 1, freq, previous);
}

/// Rows 1 … s − 1: αc·Q(W) − f·Qr(W) = 0 at each extremum; row s: Q(1) = 1.
void buildExtremumSystem(LinearSystem& system, int m, int s, Real alphaC, const ExtremumArray& freq,
                         const ExtremumArray& targets) {
    for (int i = 1; i <= s - 1; ++i) {
        const Real w = freq[i];
        const Real u = w * w;
        Real t = alphaC;
        for (int k = 0; k < m; ++k) t = t * w;
        for (int j = 1; j <= s; ++j) {
            system.m[i][j] = t;
            t = t * u;
        }
        t = targets[i];
        for (int j = s; j >= 1; --j) {
            system.m[i][j] = system.m[i][j] - t;
            t = t * u;
        }
        system.m[i][s + 1] = 0;
    }
    for (int j = 1; j <= s + 1; ++j) system.m[s][j] = 1;
}

/// Y ← Qr(w) from X = Q(w); X.cte ← α₀.
void finishOptimization(Real alpha0) {
    regY = regX;
    reversePolynomial(regY);
    trimPolynomial(regY);
    regX.cte = regX.cte * alpha0;
    highlightOut.lineFeed();
    writeLine("[*] Otimizaçäo completa [*]");
}

/// The state of the continuation in α across iterations.
struct Continuation {
    Real alphaC;
    Real stepFactor = initialStepFactor;
    Real tolerance;
    bool raised = false;
    bool halveStep = false;
};

void raiseAlpha(Continuation& c) {
    c.alphaC = c.alphaC * c.stepFactor;
    highlightOut << "[*] Divergência: α aumentado p/";
    writeAlpha(c.alphaC);
    highlightOut << " [*]";
    highlightOut.endLine();
    c.tolerance = raisedTolerance;
    c.raised = true;
    c.halveStep = true;
}

/// After a settled iteration with α raised: one step back towards α₀.
void lowerAlpha(Continuation& c, Real alpha0, Real optimizationTolerance) {
    if (c.halveStep) {
        c.stepFactor = std::sqrt(c.stepFactor);
        c.halveStep = false;
    }
    c.alphaC = c.alphaC / c.stepFactor;
    if (alpha0 >= c.alphaC) {
        c.raised = false;
        c.alphaC = alpha0;
        c.tolerance = optimizationTolerance;
        highlightOut << "[*] Convergência: α final = ";
    } else {
        highlightOut << "[*] Convergência: α reduzido p/";
    }
    writeAlpha(c.alphaC);
    highlightOut << " [*]";
    highlightOut.endLine();
}

void askExtremumTargets(int s, ExtremumArray& targets, const ValueCheck<Real>& targetCheck) {
    if (s <= 1) return;
    highlightOut << "Extremos de [αQ(w)/Qr(w)] em 0≤w<1 ([1.." << (s - 1) << "])";
    highlightOut.endLine();
    for (int i = 1; i <= s - 1; ++i) {
        targets[i] = approx::defaultExtremumTarget(i, s);
        askUntilAccepted(
            [&] {
                highlightOut << "f([" << i << "])";
                readReal(targets[i]);
            },
            [&] { return targetCheck ? targetCheck(targets[i]) : std::string(); });
    }
}

}  // namespace

OptimizationResult optimizeSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                     const ValueCheck<Real>& targetCheck) {
    if (!parametersValid(n, m)) {
        shell::writeRefusal("Parâmetros inválidos");
        const approx::SideZeros zeros{m, "na origem"};
        shell::writeRefusal(approx::orderWithZerosProblem(n, zeros, zeros));
        return {};
    }
    const int k = approx::chebyshevOrder(n, m);
    highlightOut.lineFeed();
    highlightOut << "Aproximaçäo inicial: Q(w)=[w^" << (n - k) << ".C" << k << "(w)]";
    highlightOut.endLine();
    approx::initialApproximation(n, m);

    ExtremumArray targets{};
    askExtremumTargets(approx::extremumCount(n, m), targets, targetCheck);
    return iterateSymmetric(n, m, alpha0, optimizationTolerance, targets, [] { return keyPressed(); });
}

OptimizationResult iterateSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                    const ExtremumArray& targets, const StopTest& stop) {
    OptimizationResult result;
    const int s = approx::extremumCount(n, m);
    result.extremumCount = s;
    result.extremumValue = targets;
    ExtremumArray& freq = result.extremumFreq;
    ExtremumArray previous{};
    for (int i = 1; i <= s - 1; ++i) previous[i] = previousFrequencyStart;

    Continuation c{alpha0, initialStepFactor, optimizationTolerance};
    highlightOut.endLine();

    LinearSystem system;
    bool converged = false;
    result.end = OptimizationEnd::converged;
    while (!converged) {
        const Polynomial savedX = regX;
        ++result.iterations;
        if (approx::findExtremumRoots(regX, regX, m) == RootFinding::givenUp) {
            regX = savedX;
            result.end = OptimizationEnd::rootsGivenUp;
            break;
        }
        if (stop()) {
            // The key stays waiting: the menu loop reads it as its next command.
            writeLine("[*] Cálculo interrompido [*]");
            regX = savedX;
            result.end = OptimizationEnd::interrupted;
            break;
        }
        if (!readExtremumFrequencies(s, freq)) {
            if (c.alphaC * c.stepFactor > alphaCeiling) {
                writeLine("[*] Divergência: α ilimitado [*]");
                regX = savedX;
                result.end = OptimizationEnd::alphaUnbounded;
                break;
            }
            raiseAlpha(c);
            ++result.alphaRaises;
            freq = previous;
            converged = false;
        } else {
            converged = frequenciesSettled(s, freq, previous, c.tolerance);
            previous = freq;
        }

        buildExtremumSystem(system, m, s, c.alphaC, freq, targets);
        if (!solveLinearSystem(system, s)) {
            regX = savedX;
            result.end = OptimizationEnd::unsolvable;
            break;
        }
        approx::loadSolvedCoefficients(system, n, m, s);

        if (converged && c.raised) {
            lowerAlpha(c, alpha0, optimizationTolerance);
            converged = false;
        }
    }
    finishOptimization(alpha0);
    return result;
}

}  // namespace sym
