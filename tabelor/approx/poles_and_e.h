#pragma once
// E(s) and the poles from F(s) and P(s) by the Feldtkeller relation
//   E(s)·E(−s) = F(s)·F(−s) + P(s)·P(−s),
// E taking the left-half-plane roots.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"
#include "common/poly/roots.h"

#include <array>

namespace tabelor {

/// p(s)·p(−s) as a polynomial in y = s², p's constant squared into cte.
template <class T>
BasicPolynomial<T> squaredMagnitude(const BasicPolynomial<T>& p) {
    const int m = p.degree;
    BasicPolynomial<T> q;
    q.degree = p.degree;
    q.cte = p.cte * p.cte;
    for (int i = 0; i <= m; ++i) {
        const T sign = (i % 2 != 0) ? -1 : 1;
        for (int j = 0; j <= m; ++j) {
            if ((i + j) % 2 == 0) q.a[(i + j) / 2] = q.a[(i + j) / 2] + sign * p.a[i] * p.a[j];
        }
    }
    return q;
}

/// Register X := p(s)·p(−s) in y = s² (squaredMagnitude of p).
void squaredMagnitudePolynomial(const Polynomial& p);

/// c·Π (s − z_k) over the roots (re[k], im[k]), k = 1..n, as real and imaginary
/// coefficient polynomials (the imaginary ones vanish for conjugate roots).
template <class T>
void productOfRootFactors(int n, const std::array<T, maxPolynomialDegree + 1>& re,
                          const std::array<T, maxPolynomialDegree + 1>& im, const T& c, BasicPolynomial<T>& real,
                          BasicPolynomial<T>& imag) {
    real.cte = c;
    imag.cte = c;
    real.degree = imag.degree = static_cast<std::int16_t>(n);
    for (int k = 0; k <= n; ++k) {
        real.a[k] = 0;
        imag.a[k] = 0;
    }
    real.a[0] = 1;
    for (int i = 1; i <= n; ++i) {
        const T zr = re[i];
        const T zi = im[i];
        for (int k = i; k >= 1; --k) {
            const T oldRe = real.a[k];
            real.a[k] = real.a[k - 1] - zr * oldRe + zi * imag.a[k];
            imag.a[k] = imag.a[k - 1] - zr * imag.a[k] - zi * oldRe;
        }
        const T oldRe = real.a[0];
        real.a[0] = -zr * oldRe + zi * imag.a[0];
        imag.a[0] = -zr * imag.a[0] - zi * oldRe;
    }
}

/// Angle of re + j·im in [−π, π); 0 for a number within 1E-9 of the origin.
Real complexAtan2(Real re, Real im);

/// Register X := c·Π(s − z_k) over root list entries 1..X.degree; notes
/// (lastEPossiblyInexact) whether the imaginary parts of the product failed to
/// vanish to magnitudeTolerance.
void polynomialFromRoots(Real c);

/// Whether the last polynomialFromRoots left imaginary parts above the
/// tolerance: E(s) may be inexact. Only a network that then departs from K
/// says so (warnIfEInexact), since such parts are often rounding alone.
bool lastEPossiblyInexact();

/// e := E(s); the poles in root list entries 1..n in ascending order of y = s².
/// Registers X and Y are scratch (X ends holding E). givenUp (e unchanged) when
/// the pole finder stalled with stallsGiveUp (instead of opening its dialog).
[[nodiscard]] RootFinding computePolesAndE(const Polynomial& f, const Polynomial& p, Polynomial& e,
                                           bool stallsGiveUp = false);

}  // namespace tabelor
