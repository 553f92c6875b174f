/*
 * Sets up the linear equations for one side's coefficients and, once they are solved, unpacks the
 * solution into register X; both steps need the same m and s.
 */
#include "common/approx/coefficient_system.h"

#include "common/poly/toolbox.h"

namespace approx {

void buildExtremumSystem(LinearSystem& system, int m, int s, Real alpha, const ExtremumArray& freqs,
                         const ExtremumArray& targets, const Polynomial& reversedOther) {
    for (int i = 1; i <= s - 1; ++i) {
        const Real w = freqs[i];
        const Real u = w * w;
        // The powers by repeated multiplication: w may be 0.
        Real t = 1;
        for (int k = 0; k < m; ++k) t = t * w;
        for (int j = 1; j <= s; ++j) {
            system.m[i][j] = t;
            t = u * t;
        }
        system.m[i][s + 1] = targets[i] * evaluateCoefficients(reversedOther, w) / alpha;
    }
    // Reaches column s + 1 too, so the right-hand side is also 1.
    for (int j = 1; j <= s + 1; ++j) system.m[s][j] = 1;
}

void loadSolvedCoefficients(const LinearSystem& system, int n, int m, int s) {
    for (int i = 0; i <= n; ++i) regX.a[i] = 0;
    // With n = 7, m = 1, s = 4 the powers are 1, 3, 5, 7, ending at n.
    for (int j = 1; j <= s; ++j) regX.a[m + 2 * j - 2] = system.m[j][s + 1];
    regX.degree = static_cast<std::int16_t>(n);
    regX.cte = 1;
}

}  // namespace approx
