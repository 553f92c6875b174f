/*
 * Computes E(s) and its poles in the toolbox registers: the squared magnitudes of F and P are
 * added as polynomials in y = s², the roots in y are found and sorted, turned into poles within
 * the same root list, and multiplied out into X. Each step reads what the one before left in X or
 * the root list, so their order is fixed.
 */
#include "tabelor/approx/poles_and_e.h"

#include "common/console/output_channel.h"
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
        // This is −conj(√y), whose square is the conjugate of y: y = 2j gives r = √2, θ = π/4 and
        // s = −1 + j, with s² = −2j. The set of poles is still complete, since the roots of a real
        // polynomial come in conjugate pairs.
        rootList.re[k] = -r * std::cos(theta);
        rootList.im[k] = r * std::sin(theta);
    }
}

}  // namespace

void squaredMagnitudePolynomial(const Polynomial& p) {
    const Polynomial q = squaredMagnitude(p);
    // Only the coefficients up to the degree: X keeps what it held above it.
    regX.degree = q.degree;
    regX.cte = q.cte;
    for (int i = 0; i <= q.degree; ++i) regX.a[i] = q.a[i];
}

Real complexAtan2(Real re, Real im) {
    if (std::fabs(re) < angleZeroThreshold) {
        if (std::fabs(im) < angleZeroThreshold) return 0;
        return im > 0 ? pi / 2 : -pi / 2;
    }
    const Real t = std::atan(im / re);
    if (re >= 0) return t;
    // An im of exactly 0 takes the second branch, so −1 has the angle −π and its halved angle
    // gives the root −j.
    return im > 0 ? t + pi : t - pi;
}

namespace {

bool ePossiblyInexact = false;

}  // namespace

void polynomialFromRoots(Real c) {
    const int n = regX.degree;
    productOfRootFactors(n, rootList.re, rootList.im, c, regX, regY);
    Real largestImag = 0;
    for (int k = 0; k <= n; ++k) largestImag = std::fmax(largestImag, std::fabs(regY.a[k]));
    ePossiblyInexact = largestImag > toolboxSettings.magnitudeTolerance;
}

bool lastEPossiblyInexact() { return ePossiblyInexact; }

RootFinding computePolesAndE(const Polynomial& f, const Polynomial& p, Polynomial& e, bool stallsGiveUp) {
    squaredMagnitudePolynomial(f);
    // F's part moves to Y because the next call overwrites X with P's.
    regY = regX;
    squaredMagnitudePolynomial(p);
    addRegisters();
    if (findRootsNewton(false, stallsGiveUp) == RootFinding::givenUp) return RootFinding::givenUp;
    sortRoots(true);
    leftHalfPlaneSquareRoots(regX.degree);
    highlightOut << "[-] Pólos calculados";
    highlightOut.endLine();
    polynomialFromRoots(1);
    // The product of monic factors lacks E's constant. At equal degrees both leading terms count,
    // so constants 1 and 0.5 give √1.25; otherwise F's alone is taken, which requires F to have
    // the higher degree.
    if (f.degree == p.degree) {
        scaleX(std::sqrt(f.cte * f.cte + p.cte * p.cte));
    } else {
        scaleX(f.cte);
    }
    e = regX;
    highlightOut << "[-] E(s) calculado";
    highlightOut.endLine();
    return RootFinding::found;
}

}  // namespace tabelor
