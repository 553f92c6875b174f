#include "tabelor/approx/optimize_characteristic.h"

#include "common/console/console.h"
#include "common/poly/linsolve.h"
#include "common/poly/registers.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"

#include <cmath>

namespace tabelor {

bool converged = true;

namespace {

// Register X := A'·Br − A·Br' from X = A and Y = Br, leaving Y = Br.
void derivativeNumerator() {
    regZ = regX;
    regT = regY;
    differentiateX();
    multiplyRegisters();  // X = A'·Br; Y = A, Z = T = Br
    regZ = regX;
    regX = regT;
    differentiateX();
    multiplyRegisters();  // X = Br'·A; Y = A'·Br, Z = Br
    subtractRegisters();  // X = A'·Br − A·Br'; Y = Br
    trimPolynomial(regX);
}

// w[k] := √|u_k| for the K − 1 lowest roots u_k, with the warnings of a root
// that is complex or negative (they do not stop the step).
void takeExtremumFrequencies(int extremumCount, std::array<Real, 21>& w) {
    for (int k = 1; k <= extremumCount - 1; ++k) {
        if (rootList.im[k] != 0) {
            highlightOut << "[*] Precisäo insuficiente no cálculo de raízes";
            highlightOut.endLine();
        }
        if (rootList.re[k] < 0) {
            highlightOut << "[*] Seqüência de extremos inválida";
            highlightOut.endLine();
        }
        w[k] = std::sqrt(std::fabs(rootList.re[k]));
    }
}

// Shows δ of each extremum on one rewritten line until the first that moved by
// more than the tolerance; returns whether none moved.
bool frequenciesSettled(int extremumCount, const std::array<Real, 21>& w,
                        const std::array<Real, 21>& wOld, Real tolerance) {
    for (int k = 1; k < extremumCount; ++k) {
        const Real delta = std::fabs(w[k] - wOld[k]);
        plainOut << "  δ" << k << ": ";
        plainOut.writeScientific(delta);
        plainOut << '\r';
        if (delta > tolerance) {
            converged = false;
            return false;
        }
    }
    return true;
}

// Br(x) by Horner's rule on register Y's coefficients (its cte is not applied).
Real reversedDenominatorAt(Real x) {
    Real value = 0;
    for (int i = regY.degree; i >= 0; --i) value = value * x + regY.a[i];
    return value;
}

// Rows k < K: Σ c_j·w[k]^(d + 2(j−1)) = f[k]·Br(w[k])/α; row K: Σ c_j = 1.
void buildSystem(LinearSystem& system, int extremumCount, const std::array<Real, 21>& f,
                 const std::array<Real, 21>& w, int d, Real alpha) {
    const int kk = extremumCount;
    for (int k = 1; k <= kk - 1; ++k) {
        const Real b = reversedDenominatorAt(w[k]);
        system.m[k][kk + 1] = f[k] * b / alpha;
        Real t = 1;
        for (int i = 1; i <= d; ++i) t = t * w[k];
        for (int j = 1; j <= kk; ++j) {
            system.m[k][j] = t;
            t = t * (w[k] * w[k]);
        }
    }
    for (int j = 1; j <= kk + 1; ++j) system.m[kk][j] = 1;
}

void storeSolution(const LinearSystem& system, int extremumCount, int n, int d) {
    for (int i = 0; i <= n; ++i) regX.a[i] = 0;
    for (int j = 1; j <= extremumCount; ++j) regX.a[d + 2 * (j - 1)] = system.m[j][extremumCount + 1];
    regX.degree = static_cast<std::int16_t>(n);
    regX.cte = 1;
}

}  // namespace

void extremumPolynomial(int d) {
    const int e = d - 1;
    const int degree = (regX.degree - e) / 2;
    for (int k = 0; k <= degree; ++k) {
        if (2 * k + e >= 0) regX.a[k] = regX.a[2 * k + e];
    }
    regX.degree = static_cast<std::int16_t>(degree);
}

void optimizeCharacteristic(Polynomial& a, const Polynomial& b, const std::array<Real, 21>& f,
                            std::array<Real, 21>& w, std::int16_t n, std::int16_t d, Real alpha, Real tolerance) {
    const int extremumCount = (n - d) / 2 + 1;
    std::array<Real, 21> wOld = w;
    regX = a;
    int iteration = 0;
    for (;;) {
        regY = b;
        reversePolynomial(regY);
        trimPolynomial(regY);
        derivativeNumerator();
        extremumPolynomial(d);
        findRootsBairstow();
        if (abortFlag) return;
        sortRoots(true);
        takeExtremumFrequencies(extremumCount, w);
        const bool ok = frequenciesSettled(extremumCount, w, wOld, tolerance);
        wOld = w;
        LinearSystem system;
        buildSystem(system, extremumCount, f, w, d, alpha);
        solveLinearSystem(system, static_cast<int>(extremumCount));
        if (abortFlag) return;
        storeSolution(system, extremumCount, n, d);
        ++iteration;
        if (iteration == optimizerIterations || ok || keyPressed()) break;
    }
    a = regX;
}

}  // namespace tabelor
