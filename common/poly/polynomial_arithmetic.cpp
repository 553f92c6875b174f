/*
 * Builds new polynomials by value, so the operands stay intact. Each function checks the degrees
 * before it indexes a coefficient, then works on a copy. Only sum folds cte into the coefficients;
 * the others carry it as a factor. chebyshevRecursion chains timesVariable and sum.
 */
#include "common/poly/polynomial_arithmetic.h"

Polynomial sum(const Polynomial& x, const Polynomial& y) {
    checkDegree(x.degree, "addRegisters (X)");
    checkDegree(y.degree, "addRegisters (Y)");
    Polynomial r = x;
    if (r.degree < y.degree) {
        // Entries above a record's degree can be stale: the derivative of 1 + 2x + 3x² has degree
        // 1 but still holds 3 in a[2].
        for (int j = r.degree + 1; j <= y.degree; ++j) r.a[j] = 0;
        r.degree = y.degree;
    }
    for (int j = 0; j <= r.degree; ++j) {
        const Real yj = j <= y.degree ? y.a[j] : 0;
        r.a[j] = r.cte * r.a[j] + y.cte * yj;
    }
    r.cte = 1;
    return r;
}

Polynomial product(const Polynomial& x, const Polynomial& y) {
    checkDegree(x.degree, "multiplyRegisters (X)");
    checkDegree(y.degree, "multiplyRegisters (Y)");
    Polynomial r = x;
    if (x.degree < 0 || y.degree < 0) {
        // A trimmed zero factor: the product is the zero polynomial.
        r.degree = -1;
    } else {
        const int degree = x.degree + y.degree;
        checkDegree(degree, "multiplyRegisters (grau do produto)");
        for (int i = 0; i <= degree; ++i) r.a[i] = 0;
        // The factors are mostly even or odd, so most products are exactly zero:
        // skipping them adds nothing (x + 0 = x) and keeps the order of the others.
        for (int i = 0; i <= x.degree; ++i) {
            if (x.a[i] == 0) continue;
            for (int j = 0; j <= y.degree; ++j) {
                if (y.a[j] != 0) r.a[i + j] = r.a[i + j] + x.a[i] * y.a[j];
            }
        }
        r.degree = static_cast<std::int16_t>(degree);
    }
    r.cte = x.cte * y.cte;
    return r;
}

Polynomial derivative(const Polynomial& p) {
    checkDegree(p.degree, "differentiateX");
    Polynomial r = p;
    if (r.degree <= 0) {
        // The derivative of a constant (or of the trimmed zero) is the zero constant.
        r.a[0] = 0;
        r.degree = 0;
        return r;
    }
    // Ascending order reads a[i] before the next step overwrites it.
    for (int i = 1; i <= r.degree; ++i) r.a[i - 1] = i * r.a[i];
    r.degree = static_cast<std::int16_t>(r.degree - 1);
    return r;
}

Polynomial timesVariable(const Polynomial& p) {
    checkDegree(p.degree, "multiplyXByVariable");
    // Checked before the shift, because degree 40 would write a[41].
    checkDegree(p.degree + 1, "multiplyXByVariable (grau do produto)");
    Polynomial r = p;
    // Runs downwards so that no coefficient is overwritten before it has moved; a degree of −1
    // skips the loop and ends as the zero constant.
    for (int k = r.degree; k >= 0; --k) r.a[k + 1] = r.a[k];
    r.a[0] = 0;
    r.degree = static_cast<std::int16_t>(r.degree + 1);
    return r;
}

ChebyshevRecursion chebyshevRecursion(int n) {
    checkDegree(n < 0 ? 0 : n, "chebyshevX");
    ChebyshevRecursion t;
    t.last.a[0] = 1;
    t.last.cte = 1;
    if (n <= 0) return t;
    t.previous = t.last;
    t.last = timesVariable(t.last);
    for (int i = 2; i <= n; ++i) {
        Polynomial twice = t.last;
        twice.cte = 2 * twice.cte;
        twice = timesVariable(twice);
        Polynomial minus = t.previous;
        minus.cte = -minus.cte;
        t.beforePrevious = t.previous;
        t.previous = t.last;
        // sum folds both constants, so T_i has cte 1: for i = 2, −1·(1) + 2·(x²) gives {−1, 0, 2}.
        t.last = sum(minus, twice);
    }
    return t;
}
