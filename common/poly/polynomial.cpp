#include "common/poly/polynomial.h"

#include "common/console/console.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <string>
#include <utility>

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

Real evaluateCoefficients(const Polynomial& p, Real x) {
    checkDegree(p.degree, "evaluateCoefficients");
    Real sum = 0;
    for (int i = p.degree; i >= 0; --i) sum = sum * x + p.a[i];
    return sum;
}

Real evaluate(const Polynomial& p, Real x) { return p.cte * evaluateCoefficients(p, x); }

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
