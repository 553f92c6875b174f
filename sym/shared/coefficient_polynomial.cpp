/*
 * Spreads the last column of a solved system over every second power of register X: m = 1, s = 3
 * fills w, w³, w⁵.
 */
#include "sym/shared/coefficient_polynomial.h"

#include "common/poly/polynomial.h"

namespace symshared {

void loadSolvedCoefficients(const LinearSystem& system, int n, int m, int s) {
    for (int i = 0; i <= n; ++i) regX.a[i] = 0;
    for (int j = 1; j <= s; ++j) regX.a[m + 2 * j - 2] = system.m[j][s + 1];
    regX.degree = static_cast<std::int16_t>(n);
    regX.cte = 1;
}

}  // namespace symshared
