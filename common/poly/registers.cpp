#include "common/poly/registers.h"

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
    checkDegree(regX.degree, "addRegisters (X)");
    checkDegree(regY.degree, "addRegisters (Y)");
    if (regX.degree < regY.degree) {
        for (int j = regX.degree + 1; j <= regY.degree; ++j) regX.a[j] = 0;
        regX.degree = regY.degree;
    }
    for (int j = 0; j <= regX.degree; ++j) {
        const Real y = j <= regY.degree ? regY.a[j] : 0;
        regX.a[j] = regX.cte * regX.a[j] + regY.cte * y;
    }
    regX.cte = 1;
    dropRegisters();
}

void negateX() { regX.cte = -regX.cte; }

void subtractRegisters() {
    negateX();
    addRegisters();
}

void multiplyRegisters() {
    checkDegree(regX.degree, "multiplyRegisters (X)");
    checkDegree(regY.degree, "multiplyRegisters (Y)");
    if (regX.degree < 0 || regY.degree < 0) {
        // A trimmed zero factor: the product is the zero polynomial.
        regX.degree = -1;
    } else {
        const int degree = regX.degree + regY.degree;
        checkDegree(degree, "multiplyRegisters (grau do produto)");
        const auto c = regX.a;
        for (int i = 0; i <= degree; ++i) regX.a[i] = 0;
        // The factors are mostly even or odd, so most products are exactly zero:
        // skipping them adds nothing (x + 0 = x) and keeps the order of the others.
        for (int i = 0; i <= regX.degree; ++i) {
            if (c[i] == 0) continue;
            for (int j = 0; j <= regY.degree; ++j) {
                if (regY.a[j] != 0) regX.a[i + j] = regX.a[i + j] + c[i] * regY.a[j];
            }
        }
        regX.degree = static_cast<std::int16_t>(degree);
    }
    regX.cte = regX.cte * regY.cte;
    dropRegisters();
}

void multiplyXByVariable() {
    checkDegree(regX.degree, "multiplyXByVariable");
    checkDegree(regX.degree + 1, "multiplyXByVariable (grau do produto)");
    for (int k = regX.degree; k >= 0; --k) regX.a[k + 1] = regX.a[k];
    regX.a[0] = 0;
    regX.degree = static_cast<std::int16_t>(regX.degree + 1);
}

void scaleX(Real r) { regX.cte = r * regX.cte; }

void differentiateX() {
    checkDegree(regX.degree, "differentiateX");
    if (regX.degree <= 0) {
        // The derivative of a constant (or of the trimmed zero) is the zero constant.
        regX.a[0] = 0;
        regX.degree = 0;
        return;
    }
    for (int i = 1; i <= regX.degree; ++i) regX.a[i - 1] = i * regX.a[i];
    regX.degree = static_cast<std::int16_t>(regX.degree - 1);
}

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
