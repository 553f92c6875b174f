#include "common/approx/initial_approximation.h"

#include "common/poly/polynomial_arithmetic.h"

namespace approx {

int chebyshevOrder(int n, int m) { return n % 2 == 0 ? n - m : n - m + 1; }

Polynomial chebyshevStart(int n, int m) {
    // T_k has k − 2⌊k/2⌋ zeros at the origin, so the factor w^(n−k) completes m.
    const int k = chebyshevOrder(n, m);
    Polynomial start = chebyshevRecursion(k).last;
    for (int i = 0; i < n - k; ++i) start = timesVariable(start);
    return start;
}

Real defaultExtremumTarget(int i, int s) { return (i - s) % 2 != 0 ? -1 : 1; }

void setDefaultExtremumTargets(int s, ExtremumArray& targets) {
    for (int i = 1; i <= s - 1; ++i) targets[i] = defaultExtremumTarget(i, s);
}

}  // namespace approx
