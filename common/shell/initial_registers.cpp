/*
 * Builds the start in register X: a Chebyshev polynomial of order k, brought to degree n by n − k
 * multiplications by the variable.
 */
#include "common/shell/initial_registers.h"

#include "common/approx/initial_approximation.h"
#include "common/poly/registers.h"

namespace shell {

int loadInitialApproximation(int n, int m) {
    const int k = approx::chebyshevOrder(n, m);
    chebyshevX(k);
    for (int i = 0; i < n - k; ++i) multiplyXByVariable();
    return k;
}

}  // namespace shell
