#include "common/approx/characteristic_polynomials.h"

#include "common/poly/toolbox.h"

namespace approx {

void characteristicPolynomials(Real epsilon) {
    // Making monic first or substituting first gives the same numbers: the
    // substitution only flips signs, and the monic division is by magnitude.
    makeMonic(regX);
    makeMonic(regY);
    regY.cte = regY.cte / regX.cte / epsilon;
    regX.cte = 1;
    substituteS(regX);
    substituteS(regY);
}

}  // namespace approx
