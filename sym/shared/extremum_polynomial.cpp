#include "sym/shared/extremum_polynomial.h"

#include "common/poly/polynomial.h"
#include "common/poly/roots.h"

namespace symshared {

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

void reduceToSquare(int m) {
    // a[i] of the result is the coefficient of w^(2i+h). In ascending order the
    // source 2i + h (never below i) has not been overwritten yet when it is read.
    const int h = m - 1;
    regX.degree = static_cast<std::int16_t>((regX.degree - h) / 2);
    for (int i = 0; i <= regX.degree; ++i) {
        if (2 * i + h >= 0) regX.a[i] = regX.a[2 * i + h];
    }
}

void findSortedRoots() {
    findRootsBairstow();
    sortRoots(true);
}

}  // namespace symshared
