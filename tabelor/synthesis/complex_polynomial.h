#pragma once
// Polynomials with complex coefficients, for the lattice synthesis.

#include "common/console/termination.h"
#include "common/poly/polynomial.h"
#include "tabelor/synthesis/complex_value.h"

#include <array>
#include <complex>
#include <cstdint>

namespace tabelor {

/// Σ c[i]·s^i, i = 0..degree; degree −1 is the zero polynomial. No separate constant.
template <class T>
struct BasicComplexPolynomial {
    std::int16_t degree = -1;
    std::array<std::complex<T>, maxPolynomialDegree + 1> c{};
};

using ComplexPolynomial = BasicComplexPolynomial<Real>;

/// p(z) by Horner's scheme from the top coefficient down.
template <class T>
std::complex<T> evaluate(const BasicComplexPolynomial<T>& p, const std::complex<T>& z) {
    std::complex<T> value(0, 0);
    for (int i = p.degree; i >= 0; --i) value = value * z + p.c[i];
    return value;
}

/// p := p·(s − z), degree raised by one.
template <class T>
void multiplyByRootFactor(BasicComplexPolynomial<T>& p, const std::complex<T>& z) {
    if (p.degree >= maxPolynomialDegree) internalError("multiplyByRootFactor: grau acima de 40");
    const int degree = p.degree + 1;
    p.c[degree] = std::complex<T>(0, 0);
    for (int k = degree; k >= 1; --k) p.c[k] = p.c[k - 1] - z * p.c[k];
    p.c[0] = -z * p.c[0];
    p.degree = static_cast<std::int16_t>(degree);
}

}  // namespace tabelor
