#pragma once
// The Polynomial record and its operations.
//
// The record is a template on its real type: the programs hold 80-bit reals,
// and the computations that need more digits than those carry run the same
// operations on a wider type.

#include "common/numeric/real.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

inline constexpr int maxPolynomialDegree = 40;

/// cte·Σ a[i]·x^i; degree 0..40, or −1 after trimming an all-zero polynomial.
/// Default-constructed it is the zero record (degree 0, cte 0, all a[i] 0).
template <class T>
struct BasicPolynomial {
    std::int16_t degree = 0;
    T cte = 0;
    std::array<T, maxPolynomialDegree + 1> a{};
};

using Polynomial = BasicPolynomial<Real>;

/// The same polynomial on another real: the coefficients up to its degree
/// converted, the rest 0 (a wider real holds an 80-bit one exactly; an 80-bit
/// one rounds a wider one).
template <class To, class From>
BasicPolynomial<To> convertedPolynomial(const BasicPolynomial<From>& p) {
    BasicPolynomial<To> r;
    r.degree = p.degree;
    r.cte = static_cast<To>(p.cte);
    for (int i = 0; i <= p.degree; ++i) r.a[i] = static_cast<To>(p.a[i]);
    return r;
}

/// Fatal internal error when degree is outside -1..40 (never a silent truncation).
void checkDegree(int degree, const char* operation);

Real power(Real a, Real b);  ///< exp(b·ln a), a > 0

/// Σ a[i]x^i by Horner's rule, without cte: the value the coefficient systems use.
template <class T>
T evaluateCoefficients(const BasicPolynomial<T>& p, const std::type_identity_t<T>& x) {
    checkDegree(p.degree, "evaluateCoefficients");
    T sum = 0;
    for (int i = p.degree; i >= 0; --i) sum = sum * x + p.a[i];
    return sum;
}

/// cte·Σ a[i]x^i by Horner's rule.
template <class T>
T evaluate(const BasicPolynomial<T>& p, const std::type_identity_t<T>& x) {
    return p.cte * evaluateCoefficients(p, x);
}

/// Coefficients strictly below relativeThreshold times the largest are noise and
/// become 0; then zero leading coefficients are dropped (degree −1 when none is left).
template <class T>
void trimPolynomial(BasicPolynomial<T>& p, const std::type_identity_t<T>& relativeThreshold) {
    using std::fabs;
    checkDegree(p.degree, "trimPolynomial");
    T largest = 0;
    for (int i = 0; i <= p.degree; ++i) {
        if (fabs(p.a[i]) > largest) largest = fabs(p.a[i]);
    }
    const T threshold = largest * relativeThreshold;
    for (int i = 0; i <= p.degree; ++i) {
        if (fabs(p.a[i]) < threshold) p.a[i] = 0;
    }
    while (p.degree >= 0 && p.a[p.degree] == 0) --p.degree;
}

/// Trimmed, then the leading coefficient moved into cte.
template <class T>
void makeMonic(BasicPolynomial<T>& p, const std::type_identity_t<T>& relativeThreshold) {
    trimPolynomial(p, relativeThreshold);
    if (p.degree < 0 || p.a[p.degree] == 1) return;
    const int n = p.degree;
    p.cte = p.cte * p.a[n];
    // Ascending order: the leading coefficient is divided last, by its own old value.
    for (int i = 0; i <= n; ++i) p.a[i] = p.a[i] / p.a[n];
}

/// Pr(x) = x^n·P(1/x): the coefficients in reverse order.
template <class T>
void reversePolynomial(BasicPolynomial<T>& p) {
    checkDegree(p.degree, "reversePolynomial");
    if (p.degree < 0) return;
    for (int i = 0; i <= p.degree / 2; ++i) std::swap(p.a[i], p.a[p.degree - i]);
}

/// w = s/j on an even or odd polynomial, the leading coefficient made positive.
template <class T>
void substituteS(BasicPolynomial<T>& p) {
    using std::fabs;
    checkDegree(p.degree, "substituteS");
    // The signs of w^1, w^2 flip in every group of four.
    for (int i = 0; i <= p.degree; ++i) {
        if (i % 4 == 1 || i % 4 == 2) p.a[i] = -p.a[i];
    }
    if (p.degree >= 0 && p.a[p.degree] < 0) {
        for (int i = 0; i <= p.degree; ++i) p.a[i] = -p.a[i];
    }
    p.cte = fabs(p.cte);
}

/// trimPolynomial and makeMonic of the programs' records, with the toolbox's trim threshold.
void trimPolynomial(Polynomial& p);
void makeMonic(Polynomial& p);
