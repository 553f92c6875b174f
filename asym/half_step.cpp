#include "asym/half_step.h"

#include "common/console/console.h"
#include "common/poly/linsolve.h"
#include "common/poly/polynomial.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "sym/shared/approximation_order.h"
#include "sym/shared/coefficient_polynomial.h"
#include "sym/shared/extremum_polynomial.h"
#include "sym/shared/program_shell.h"
#include "sym/shared/progress_line.h"

#include <cmath>

namespace asym {

namespace {

/// Register X = P on entry; X = the extremum polynomial of P/Qr reduced to
/// u = w² with its roots sorted, Y = Qr.
void findExtremumRoots(const Polynomial& q, int m) {
    regY = q;
    reversePolynomial(regY);
    trimPolynomial(regY);
    symshared::extremumPolynomial();
    symshared::reduceToSquare(m);
    symshared::findSortedRoots();
}

/// freqs[i] ← sqrt(|re|) of every root, with a message for each one that is
/// not a real u ≥ 0. A root the reduced polynomial does not have (its leading
/// coefficients vanished) keeps the previous frequency.
void readExtremumFrequencies(int s, ExtremumArray& freqs) {
    for (int i = 1; i <= s - 1; ++i) {
        if (i > regX.degree) {
            symshared::writeLine("[*] Precisäo insuficiente no cálculo de raízes [*]");
            continue;
        }
        if (rootList.im[i] != 0) symshared::writeLine("[*] Precisäo insuficiente no cálculo de raízes [*]");
        if (rootList.re[i] < 0) symshared::writeLine("[*] Seqüência de extremos inválida [*]");
        freqs[i] = std::sqrt(std::fabs(rootList.re[i]));
    }
}

/// Writes the progress lines; true when no frequency moved by more than tolerance.
bool frequenciesSettled(int s, const ExtremumArray& freqs, const ExtremumArray& previous, Real tolerance) {
    for (int i = 1; i <= s - 1; ++i) {
        const Real move = std::fabs(freqs[i] - previous[i]);
        symshared::writeProgressLine(i, move);
        if (move > tolerance) return false;
    }
    return true;
}

/// Qr(W) by Horner's rule on the coefficients of register Y, its cte left out.
Real evaluateCoefficients(const Polynomial& p, Real w) {
    Real sum = 0;
    for (int k = p.degree; k >= 0; --k) sum = sum * w + p.a[k];
    return sum;
}

/// Rows 1 … s − 1: α·P(W) = f·Qr(W) at each extremum; row s: P(1) = 1.
void buildHalfStepSystem(LinearSystem& system, int m, int s, Real alpha, const ExtremumArray& freqs,
                         const ExtremumArray& values) {
    for (int i = 1; i <= s - 1; ++i) {
        const Real w = freqs[i];
        const Real u = w * w;
        Real t = 1;
        for (int k = 0; k < m; ++k) t = t * w;
        for (int j = 1; j <= s; ++j) {
            system.m[i][j] = t;
            t = u * t;
        }
        system.m[i][s + 1] = values[i] * evaluateCoefficients(regY, w) / alpha;
    }
    for (int j = 1; j <= s + 1; ++j) system.m[s][j] = 1;
}

}  // namespace

bool optimizeHalfStep(Polynomial& p, const Polynomial& q, const ExtremumArray& values, ExtremumArray& freqs,
                      const HalfStepSettings& settings) {
    const int s = symshared::extremumCount(settings.n, settings.m);
    ExtremumArray previous = freqs;
    regX = p;
    std::int16_t count = 0;
    bool settledAll = true;
    LinearSystem system;
    for (;;) {
        findExtremumRoots(q, settings.m);
        readExtremumFrequencies(s, freqs);
        const bool settled = frequenciesSettled(s, freqs, previous, settings.tolerance);
        if (!settled) settledAll = false;
        previous = freqs;

        buildHalfStepSystem(system, settings.m, s, settings.alpha, freqs, values);
        solveLinearSystem(system, s);
        if (abortFlag) {
            regX = p;
            break;
        }
        symshared::loadSolvedCoefficients(system, settings.n, settings.m, s);
        // A 16-bit count compared for equality: 0 or less is reached only after it wraps.
        count = static_cast<std::int16_t>(count + 1);
        if (count == settings.iterationsBeforeInversion || settled || settings.keyWaiting()) break;
    }
    p = regX;
    return settledAll;
}

}  // namespace asym
