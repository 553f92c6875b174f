#include "sym/shared/initial_approximation.h"

#include "common/poly/polynomial.h"

namespace symshared {

int chebyshevOrder(int n, int m) { return n % 2 == 0 ? n - m : n - m + 1; }

int initialApproximation(int n, int m) {
    // T_k has k − 2⌊k/2⌋ zeros at the origin, so the factor w^(n−k) completes m.
    const int k = chebyshevOrder(n, m);
    chebyshevX(k);
    for (int i = 0; i < n - k; ++i) multiplyXByVariable();
    return k;
}

}  // namespace symshared
