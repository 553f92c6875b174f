/*
 * Decides which pairs of degree and origin zeros are accepted, and searches for the largest order
 * that suits both sides.
 */
#include "common/approx/approximation_order.h"

#include "common/poly/polynomial.h"

namespace approx {

int extremumCount(int n, int m) { return (n - m) / 2 + 1; }

bool orderValid(int n, int m) {
    if (n < 1 || m < 0 || n < m || n > maxPolynomialDegree) return false;
    if ((n - m) % 2 != 0) return false;
    return extremumCount(n, m) <= maxExtremumCount;
}

bool extremumPolynomialFits(int n, int reversedZeros) {
    // Both products of N have degree (n − 1) + (n − reversedZeros).
    return 2 * n - reversedZeros - 1 <= maxPolynomialDegree;
}

int largestOrder(int m1, int m2) {
    // Counting down makes the first hit the largest: m1 = m2 = 0 gives 20, as 2·21 − 1 exceeds 40.
    for (int n = maxPolynomialDegree; n >= 1; --n) {
        if (orderValid(n, m1) && orderValid(n, m2) && extremumPolynomialFits(n, m1) && extremumPolynomialFits(n, m2))
            return n;
    }
    return 0;
}

}  // namespace approx
