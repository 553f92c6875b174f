#include "common/poly/registers.h"

#include "common/poly/polynomial_arithmetic.h"

void pushRegisters() {
    regT = regZ;
    regZ = regY;
    regY = regX;
}

void dropRegisters() {
    regY = regZ;
    regZ = regT;
}

void addRegisters() {
    regX = sum(regX, regY);
    dropRegisters();
}

void negateX() { regX.cte = -regX.cte; }

void subtractRegisters() {
    negateX();
    addRegisters();
}

void multiplyRegisters() {
    regX = product(regX, regY);
    dropRegisters();
}

void multiplyXByVariable() { regX = timesVariable(regX); }

void scaleX(Real r) { regX.cte = r * regX.cte; }

void differentiateX() { regX = derivative(regX); }

void chebyshevX(int n) {
    checkDegree(n < 0 ? 0 : n, "chebyshevX");
    regX = Polynomial{};
    regX.a[0] = 1;
    regX.cte = 1;
    if (n <= 0) return;
    pushRegisters();
    multiplyXByVariable();
    // T_i = 2x·T_(i-1) − T_(i-2), with T_(i-1) in X and T_(i-2) in Y on entry.
    for (int i = 2; i <= n; ++i) {
        pushRegisters();
        scaleX(2);
        multiplyXByVariable();
        pushRegisters();
        regX = regT;
        subtractRegisters();
    }
}
