#include "common/approx/extremum_polynomial.h"

#include "common/numeric/floating_point_traps.h"
#include "common/poly/registers.h"

#include <cmath>

namespace approx {

void extremumPolynomial() {
    // Stack on entry: X = P, Y = Qr.
    regZ = regX;
    regT = regY;
    differentiateX();
    multiplyRegisters();  // X = P′·Qr; Y = P, Z = T = Qr
    regZ = regX;
    regX = regT;
    differentiateX();
    multiplyRegisters();  // X = P·Qr′; Y = P′·Qr, Z = T = Qr
    subtractRegisters();  // X = P′·Qr − P·Qr′; Y = Qr
    trimPolynomial(regX);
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

namespace {

bool finitePolynomial(const Polynomial& p) {
    if (!std::isfinite(p.cte)) return false;
    for (int i = 0; i <= p.degree; ++i) {
        if (!std::isfinite(p.a[i])) return false;
    }
    return true;
}

}  // namespace

RootFinding findSortedRoots() {
    const RootFinding found = findRootsBairstow();
    if (found == RootFinding::givenUp) return found;
    sortRoots(true);
    return found;
}

RootFinding findExtremumRoots(const Polynomial& p, const Polynomial& b, int m) {
    regX = p;
    regY = b;
    reversePolynomial(regY);
    trimPolynomial(regY);
    {
        // A diverging iteration (targets near the limits of the real) can take
        // the products beyond it: that ends the search, not the program.
        FloatingPointTrapsSuspended overflowTested;
        extremumPolynomial();
    }
    if (!finitePolynomial(regX)) return RootFinding::givenUp;
    reduceToSquare(regX, m - 1);
    return findSortedRoots();
}

}  // namespace approx
