/*
 * Evaluates complex polynomials and multiplies a root factor into them in place.
 */
#include "tabelor/synthesis/complex_polynomial.h"

#include "common/console/console.h"

namespace tabelor {

Complex evaluate(const ComplexPolynomial& p, Complex z) {
    Complex value(0, 0);
    for (int i = p.degree; i >= 0; --i) value = value * z + p.c[i];
    return value;
}

void multiplyByRootFactor(ComplexPolynomial& p, Complex z) {
    if (p.degree >= maxPolynomialDegree) internalError("multiplyByRootFactor: grau acima de 40");
    const int degree = p.degree + 1;
    p.c[degree] = Complex(0, 0);
    // Runs downwards so that c[k−1] is still the old coefficient: (s − 1) times (s − 2) turns {−1,
    // 1} into {2, −3, 1}.
    for (int k = degree; k >= 1; --k) p.c[k] = p.c[k - 1] - z * p.c[k];
    p.c[0] = -z * p.c[0];
    p.degree = static_cast<std::int16_t>(degree);
}

}  // namespace tabelor
