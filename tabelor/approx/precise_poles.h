#pragma once
// The poles and E(s) on a wide real.
//
// E(s)·E(−s) = F(s)·F(−s) + P(s)·P(−s) = G(s²). For a design held by its
// zeros the roots of G are first found together (Aberth–Ehrlich) in 80 bits
// with G evaluated from the zeros of F and P, where it keeps its digits at any
// order; for a design the 80-bit steps computed, the poles they found serve.
// Each estimate is then polished by Newton's method on the wide coefficients of G.

#include "common/approx/product/precise_characteristic.h"
#include "common/numeric/pair_real.h"

#include <array>
#include <cmath>
#include <complex>
#include <optional>

namespace tabelor {

using PreciseComplex = std::complex<numeric::PreciseReal>;

/// The poles [1..n] in the order the item keeps them (descending imaginary part), and E(s).
template <class T>
struct WidePoles {
    std::array<T, maxPolynomialDegree + 1> re{}, im{};
    BasicPolynomial<T> e;
};
using PrecisePoles = WidePoles<numeric::PreciseReal>;

/// A root of g polished by Newton's method on its wide coefficients from an
/// 80-bit estimate; nothing when the derivative vanishes on the way.
template <class T>
std::optional<std::complex<T>> polishedRoot(const BasicPolynomial<T>& g, std::complex<Real> estimate);

/// |G(z)/G′(z)|/|z| at an 80-bit estimate: the relative move of Newton's first
/// step, about the estimate's relative error (infinite where G′ vanishes).
template <class T>
Real relativeNewtonMove(const BasicPolynomial<T>& g, std::complex<Real> estimate);

/// The same at a real estimate of a real root.
template <class T>
Real relativeNewtonMove(const BasicPolynomial<T>& q, Real estimate);

/// Whether a root of an even real polynomial found off the axis by rounding is one of its ±jw.
inline bool onImaginaryAxis(std::complex<Real> root) {
    return root.imag() != 0 && std::fabs(root.real()) <= 1e-9L * std::fabs(root.imag());
}

/// p(s) as a polynomial in z = s² when it has only even powers (a lowpass P:
/// its zeros are ±jw), else nothing.
template <class T>
std::optional<BasicPolynomial<T>> evenPart(const BasicPolynomial<T>& p) {
    if (p.degree % 2 != 0) return std::nullopt;
    BasicPolynomial<T> q;
    q.degree = static_cast<std::int16_t>(p.degree / 2);
    q.cte = p.cte;
    for (int i = 0; i <= p.degree; ++i) {
        if (i % 2 != 0 && p.a[i] != 0) return std::nullopt;
        if (i % 2 == 0) q.a[i / 2] = p.a[i];
    }
    return q;
}

/// A real root of q polished the same way, on the real line.
template <class T>
std::optional<T> polishedRealRoot(const BasicPolynomial<T>& q, Real estimate);

/// G(z) = F(s)·F(−s) + P(s)·P(−s) in z = s².
template <class T>
BasicPolynomial<T> feldtkellerPolynomial(const BasicPolynomial<T>& f, const BasicPolynomial<T>& p);

/// The poles and E of a design held by its zeros. Nothing when the roots
/// cannot be found or polished.
std::optional<PrecisePoles> precisePolesAndE(const approx::PreciseCharacteristic& k);

/// The poles and E of the F and P given, from estimates of the poles [1..n]
/// (those the 80-bit pole finder found), each polished on G; nothing when a
/// polish fails or two estimates settle on the same root.
template <class T>
std::optional<WidePoles<T>> polishedPolesAndE(const BasicPolynomial<T>& f, const BasicPolynomial<T>& p,
                                              const std::array<Real, maxPolynomialDegree + 1>& poleRe,
                                              const std::array<Real, maxPolynomialDegree + 1>& poleIm);

}  // namespace tabelor
