#pragma once
// Polynomials with complex coefficients, for the lattice synthesis.

#include "common/poly/polynomial.h"
#include "tabelor/synthesis/complex_value.h"

#include <array>
#include <cstdint>

namespace tabelor {

/// Σ c[i]·s^i, i = 0..degree; degree −1 is the zero polynomial. No separate constant.
struct ComplexPolynomial {
    std::int16_t degree = -1;
    std::array<Complex, maxPolynomialDegree + 1> c{};
};

/// p(z) by Horner's scheme from the top coefficient down.
Complex evaluate(const ComplexPolynomial& p, Complex z);

/// p := p·(s − z), degree raised by one.
void multiplyByRootFactor(ComplexPolynomial& p, Complex z);

}  // namespace tabelor
