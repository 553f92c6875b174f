/*
 * Works on the shared registers regX to regT; a two-operand result is stored in X before the drop
 * overwrites Y.
 */
#include "common/poly/registers.h"

#include "common/poly/polynomial_arithmetic.h"

void pushRegisters() {
    // Deepest first, so each value is copied before it is overwritten; X stays duplicated in Y.
    regT = regZ;
    regZ = regY;
    regY = regX;
}

void dropRegisters() {
    regY = regZ;
    // T keeps its value, so Z and T end equal.
    regZ = regT;
}

void addRegisters() {
    regX = sum(regX, regY);
    dropRegisters();
}

void negateX() { regX.cte = -regX.cte; }

void subtractRegisters() {
    // Negating X first makes the sum Y − X.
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
    ChebyshevRecursion t = chebyshevRecursion(n);
    // The stack as the recursion on it leaves it: X = T_n, Y = T_(n−1), Z = T = T_(n−2).
    if (n >= 2) {
        regT = t.beforePrevious;
        regZ = t.beforePrevious;
        regY = t.previous;
    } else if (n == 1) {
        // For n = 1 the old X and T are lost; n = 0 replaces X alone.
        regT = regZ;
        regZ = regY;
        regY = t.previous;
    }
    regX = t.last;
}
