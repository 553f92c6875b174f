#include "sym/optimize_symmetric.h"

#include "common/approx/approximation_order.h"
#include "common/approx/coefficient_system.h"
#include "common/approx/extremum_polynomial.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/input_limits.h"
#include "common/approx/settle_check.h"
#include "common/approx/unattended_limit.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/console/value_input.h"
#include "common/poly/linsolve.h"
#include "common/poly/polynomial.h"
#include "common/poly/program_profile.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "common/shell/messages.h"
#include "sym/optimize_factored.h"

#include <cmath>

namespace sym {

namespace {

// Start value of the previous frequencies: above the band 0 ≤ w < 1, so the
// first iteration never counts as settled.
constexpr Real previousFrequencyStart = 2;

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
void finishRegisters(Real alpha0) {
    regY = regX;
    reversePolynomial(regY);
    trimPolynomial(regY);
    regX.cte = regX.cte * alpha0;
}

/// The line that ends the O command: success only for a design that met its targets.
void writeFinalLine(bool met) {
    highlightOut.lineFeed();
    writeLine(met ? "[*] Otimizaçäo completa [*]" : "[*] Otimizaçäo näo convergiu");
}

approx::DesignSpecification specification(int n, int m, Real alpha0, const ExtremumArray& targets) {
    approx::DesignSpecification spec;
    spec.order = n;
    spec.xOriginZeros = spec.yOriginZeros = m;
    spec.alpha = alpha0;
    spec.xTargets = spec.yTargets = targets;
    return spec;
}

/// The check of the described result in the registers (X = α₀·Q, Y = Qr).
void checkDescribed(OptimizationResult& result, int n, int m, Real alpha0, const ExtremumArray& targets) {
    Polynomial q = regX;
    q.cte = 1;
    result.check = approx::checkDesign(q, q, specification(n, m, alpha0, targets),
                                       result.end == OptimizationEnd::converged);
    result.met = result.check.met();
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
    return designSymmetric(n, m, alpha0, optimizationTolerance, targets, [] { return keyPressed(); });
}

OptimizationResult iterateSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                    const ExtremumArray& targets, const StopTest& stop, int iterationLimit) {
    OptimizationResult result;
    const int s = approx::extremumCount(n, m);
    result.extremumCount = s;
    result.extremumValue = targets;
    ExtremumArray& freq = result.extremumFreq;
    ExtremumArray previous{};
    for (int i = 1; i <= s - 1; ++i) previous[i] = previousFrequencyStart;

    Continuation c(alpha0, optimizationTolerance);
    highlightOut.endLine();

    LinearSystem system;
    bool converged = false;
    result.end = OptimizationEnd::converged;
    while (!converged) {
        if (iterationLimit > 0 && result.iterations >= iterationLimit) {
            result.end = OptimizationEnd::iterationLimit;
            break;
        }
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
            if (c.raiseWouldOverflow()) {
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
    finishRegisters(alpha0);
    return result;
}

}  // namespace sym

namespace sym {

namespace {

/// The product form's result into the registers and the result.
void takeFactored(const FactoredSymmetricResult& f, int n, Real alpha0, const ExtremumArray& targets,
                  OptimizationResult& result) {
    const int m = f.q.originZeros;
    regX = approx::expandedPolynomial(f.q, n);
    finishRegisters(alpha0);
    result.end = f.end == approx::FactoredEnd::converged ? OptimizationEnd::converged
                 : f.end == approx::FactoredEnd::interrupted ? OptimizationEnd::interrupted
                                                             : OptimizationEnd::iterationLimit;
    result.iterations += f.iterations;
    result.factoredIterations = f.iterations;
    result.alphaRaises += f.alphaRaises;
    result.extremumFreq = approx::extremumFrequencies(f.extrema);
    approx::FactoredState design{f.q, f.q, f.extrema, f.extrema};
    result.check = approx::checkDesign(design, specification(n, m, alpha0, targets),
                                       f.end == approx::FactoredEnd::converged);
    result.met = result.check.met();
    result.held = design;
}

}  // namespace

OptimizationResult designSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                   const ExtremumArray& targets, const StopTest& stop) {
    const Polynomial start = regX;
    OptimizationResult described;
    {
        // Where the described iteration would ask for help, the product form goes on first.
        StallsGiveUp deferred;
        described = iterateSymmetric(n, m, alpha0, optimizationTolerance, targets, stop, approx::unattendedLimit());
    }
    checkDescribed(described, n, m, alpha0, targets);
    if (described.met || described.end == OptimizationEnd::interrupted) {
        writeFinalLine(described.met);
        return described;
    }
    const Polynomial describedX = regX, describedY = regY;
    // A given-up search leaves its progress line open.
    if (whereX() > 1) highlightOut.endLine();
    writeLine("[*] Continuando pela forma fatorada");
    const FactoredSymmetricResult f =
        iterateSymmetricFactored(n, m, alpha0, optimizationTolerance, targets, stop, approx::unattendedLimit());
    if (f.end != approx::FactoredEnd::failed) {
        OptimizationResult result = described;
        result.iterations = described.iterations;
        takeFactored(f, n, alpha0, targets, result);
        writeFinalLine(result.met);
        return result;
    }
    highlightOut << "[*] Forma fatorada: " << f.reason;
    highlightOut.endLine();
    if (described.end == OptimizationEnd::rootsGivenUp) {
        // The described iteration again, with the root finder's dialog.
        regX = start;
        OptimizationResult again = iterateSymmetric(n, m, alpha0, optimizationTolerance, targets, stop,
                                                    approx::unattendedLimit());
        checkDescribed(again, n, m, alpha0, targets);
        writeFinalLine(again.met);
        return again;
    }
    regX = describedX;
    regY = describedY;
    writeFinalLine(false);
    return described;
}

}  // namespace sym
