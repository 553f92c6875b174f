#include "common/approx/characteristic_polynomials.h"

namespace approx {

void characteristicPolynomials(Polynomial& n, Polynomial& d, Real epsilon, Real trimThreshold) {
    // Making monic first or substituting first gives the same numbers: the
    // substitution only flips signs, and the monic division is by magnitude.
    makeMonic(n, trimThreshold);
    makeMonic(d, trimThreshold);
    d.cte = d.cte / n.cte / epsilon;
    n.cte = 1;
    substituteS(n);
    substituteS(d);
}

}  // namespace approx
