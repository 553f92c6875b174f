#include "common/poly/polynomial.h"

#include "common/console/console.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <string>
#include <utility>

Polynomial regX, regY, regZ, regT;

namespace {

// The record holds a[0..40]; every write is guarded here rather than trusted to
// the callers, because a breach would silently corrupt the neighbouring record.
void requireDegree(int degree, const char* operation, int lowest = -1) {
    if (degree < lowest || degree > maxPolynomialDegree) {
        internalError(std::string(operation) + ": grau " + std::to_string(degree) +
                      " fora de " + std::to_string(lowest) + ".." +
                      std::to_string(maxPolynomialDegree));
    }
}

}  // namespace

void checkDegree(int degree, const char* operation) { requireDegree(degree, operation); }

Real power(Real a, Real b) { return std::exp(b * std::log(a)); }

Real evaluate(const Polynomial& p, Real x) {
    checkDegree(p.degree, "evaluate");
    Real sum = 0;
    for (int i = p.degree; i >= 0; --i) sum = sum * x + p.a[i];
    return p.cte * sum;
}

// ---------------------------------------------------------------------------
// Record operations

void trimPolynomial(Polynomial& p) {
    checkDegree(p.degree, "trimPolynomial");
    Real largest = 0;
    for (int i = 0; i <= p.degree; ++i) {
        if (std::fabs(p.a[i]) > largest) largest = std::fabs(p.a[i]);
    }
    // Coefficients strictly below the spread threshold, relative to the largest, are noise.
    const Real threshold = largest * toolboxSettings.trimThreshold;
    for (int i = 0; i <= p.degree; ++i) {
        if (std::fabs(p.a[i]) < threshold) p.a[i] = 0;
    }
    while (p.degree >= 0 && p.a[p.degree] == 0) --p.degree;
}

void makeMonic(Polynomial& p) {
    trimPolynomial(p);
    if (p.degree < 0 || p.a[p.degree] == 1) return;
    const int n = p.degree;
    p.cte = p.cte * p.a[n];
    // Ascending order: the leading coefficient is divided last, by its own old value.
    for (int i = 0; i <= n; ++i) p.a[i] = p.a[i] / p.a[n];
}

void reversePolynomial(Polynomial& p) {
    checkDegree(p.degree, "reversePolynomial");
    if (p.degree < 0) return;
    for (int i = 0; i <= p.degree / 2; ++i) std::swap(p.a[i], p.a[p.degree - i]);
}

void substituteS(Polynomial& p) {
    checkDegree(p.degree, "substituteS");
    // w = s/j on an even or odd polynomial: the signs of w^1, w^2 flip in every group of four.
    for (int i = 0; i <= p.degree; ++i) {
        if (i % 4 == 1 || i % 4 == 2) p.a[i] = -p.a[i];
    }
    if (p.degree >= 0 && p.a[p.degree] < 0) {
        for (int i = 0; i <= p.degree; ++i) p.a[i] = -p.a[i];
    }
    p.cte = std::fabs(p.cte);
}

// ---------------------------------------------------------------------------
// Register stack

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
        requireDegree(degree, "multiplyRegisters (grau do produto)");
        const auto c = regX.a;
        for (int i = 0; i <= degree; ++i) regX.a[i] = 0;
        for (int i = 0; i <= regX.degree; ++i) {
            for (int j = 0; j <= regY.degree; ++j) regX.a[i + j] = regX.a[i + j] + c[i] * regY.a[j];
        }
        regX.degree = static_cast<std::int16_t>(degree);
    }
    regX.cte = regX.cte * regY.cte;
    dropRegisters();
}

void multiplyXByVariable() {
    checkDegree(regX.degree, "multiplyXByVariable");
    requireDegree(regX.degree + 1, "multiplyXByVariable (grau do produto)");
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
    requireDegree(n < 0 ? 0 : n, "chebyshevX");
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
