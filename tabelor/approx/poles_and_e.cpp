/*
 * Builds E from F and P through the shared registers and the root list. The squared magnitudes are
 * summed in y = s², and the roots found there are moved to the left half of the s plane and
 * multiplied out. Each step reads what the previous one left behind, so their order is fixed.
 */
#include "tabelor/approx/poles_and_e.h"

#include "common/console/console.h"
#include "common/poly/registers.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <numbers>

namespace tabelor {

namespace {

constexpr Real pi = std::numbers::pi_v<Real>;
// Below this modulus a real or imaginary part counts as zero for the angle.
constexpr Real angleZeroThreshold = 1e-9L;

// Root list entries 1..count, taken as y = s², become their left-half-plane square roots.
void leftHalfPlaneSquareRoots(int count) {
    for (int k = 1; k <= count; ++k) {
        const Real re = rootList.re[k];
        const Real im = rootList.im[k];
        const Real r = std::sqrt(std::sqrt(re * re + im * im));
        const Real theta = complexAtan2(re, im) / 2;
        // The half angle stays within ±π/2, so apart from rounding the real part is not positive.
        // The result squares to the conjugate of y: 3 + 4j gives −2 + j, whose square is 3 − 4j.
        // Conjugate pairs therefore yield the same set of poles.
        rootList.re[k] = -r * std::cos(theta);
        rootList.im[k] = r * std::sin(theta);
    }
}

}  // namespace

void squaredMagnitudePolynomial(const Polynomial& p) {
    const int m = p.degree;
    regX.degree = p.degree;
    regX.cte = p.cte * p.cte;
    for (int i = 0; i <= m; ++i) regX.a[i] = 0;
    for (int i = 0; i <= m; ++i) {
        const Real sign = (i % 2 != 0) ? -1 : 1;
        for (int j = 0; j <= m; ++j) {
            // Terms with i + j odd cancel between (i, j) and (j, i). For p = s + 1 the kept terms
            // give 1 − y.
            if ((i + j) % 2 == 0) regX.a[(i + j) / 2] = regX.a[(i + j) / 2] + sign * p.a[i] * p.a[j];
        }
    }
}

Real complexAtan2(Real re, Real im) {
    if (std::fabs(re) < angleZeroThreshold) {
        if (std::fabs(im) < angleZeroThreshold) return 0;
        return im > 0 ? pi / 2 : -pi / 2;
    }
    const Real t = std::atan(im / re);
    if (re >= 0) return t;
    // The arctangent covers only the right half-plane: −1 + j gives −π/4, corrected to 3π/4. A
    // negative real number ends at −π.
    return im > 0 ? t + pi : t - pi;
}

void polynomialFromRoots(Real c) {
    const int n = regX.degree;
    regX.cte = c;
    regY.cte = c;
    regY.degree = regX.degree;
    for (int k = 0; k <= n; ++k) {
        regX.a[k] = 0;
        regY.a[k] = 0;
    }
    regX.a[0] = 1;
    for (int i = 1; i <= n; ++i) {
        const Real zr = rootList.re[i];
        const Real zi = rootList.im[i];
        // Runs downwards so that a[k − 1] still belongs to the product before this root. Roots −1
        // and −2 take the coefficients from 1 to 1, 1 and then to 2, 3, 1.
        for (int k = i; k >= 1; --k) {
            const Real oldRe = regX.a[k];
            regX.a[k] = regX.a[k - 1] - zr * oldRe + zi * regY.a[k];
            regY.a[k] = regY.a[k - 1] - zr * regY.a[k] - zi * oldRe;
        }
        const Real oldRe = regX.a[0];
        regX.a[0] = -zr * oldRe + zi * regY.a[0];
        regY.a[0] = -zr * regY.a[0] - zi * oldRe;
    }
    Real largestImag = 0;
    for (int k = 0; k <= n; ++k) largestImag = std::fmax(largestImag, std::fabs(regY.a[k]));
    if (largestImag > toolboxSettings.magnitudeTolerance) {
        highlightOut << "[*] Possível cálculo inexato do polinômio E(s)";
        highlightOut.endLine();
    }
}

void computePolesAndE(const Polynomial& f, const Polynomial& p, Polynomial& e) {
    squaredMagnitudePolynomial(f);
    regY = regX;
    squaredMagnitudePolynomial(p);
    addRegisters();
    findRootsNewton(false);
    sortRoots(true);
    leftHalfPlaneSquareRoots(regX.degree);
    highlightOut << "[-] Pólos calculados";
    highlightOut.endLine();
    polynomialFromRoots(1);
    // At equal degrees both leading terms contribute, so constants 3 and 4 give 5; otherwise F's
    // constant is used alone. This relies on F and P having leading coefficients of 1.
    if (f.degree == p.degree) {
        scaleX(std::sqrt(f.cte * f.cte + p.cte * p.cte));
    } else {
        scaleX(f.cte);
    }
    e = regX;
    highlightOut << "[-] E(s) calculado";
    highlightOut.endLine();
}

}  // namespace tabelor
