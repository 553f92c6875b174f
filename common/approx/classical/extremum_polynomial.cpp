#include "common/approx/classical/extremum_polynomial.h"

#include "common/poly/polynomial_arithmetic.h"

namespace approx {

Polynomial extremumNumerator(const Polynomial& p, const Polynomial& d, Real trimThreshold) {
    Polynomial first = product(derivative(p), d);   // P′·D
    Polynomial second = product(derivative(d), p);  // D′·P
    second.cte = -second.cte;
    Polynomial n = sum(second, first);  // P′·D − P·D′
    trimPolynomial(n, trimThreshold);
    return n;
}

void reduceToSquare(Polynomial& n, int lowestPower) {
    // a[i] of the result is the coefficient of w^(2i + lowestPower). In ascending
    // order the source (never below i) has not been overwritten yet when it is read.
    const int h = lowestPower;
    n.degree = static_cast<std::int16_t>((n.degree - h) / 2);
    for (int i = 0; i <= n.degree; ++i) {
        if (2 * i + h >= 0) n.a[i] = n.a[2 * i + h];
    }
}

int lowestNonZeroPower(const Polynomial& n) {
    int j = 0;
    while (n.a[j] == 0) ++j;
    return j;
}

RootFinding findSortedRoots(const Polynomial& p, RootList& roots, const BairstowSettings& settings) {
    const RootFinding found = findRootsBairstow(p, roots, settings);
    if (found == RootFinding::givenUp) return found;
    sortRoots(roots, p.degree, true);
    return found;
}

}  // namespace approx
