#pragma once
// The Polynomial record and its operations.

#include "common/console/real.h"

#include <array>
#include <cstdint>

inline constexpr int maxPolynomialDegree = 40;

/// cte·Σ a[i]·x^i; degree 0..40, or −1 after trimming an all-zero polynomial.
/// Default-constructed it is the zero record (degree 0, cte 0, all a[i] 0).
struct Polynomial {
    std::int16_t degree = 0;
    Real cte = 0;
    std::array<Real, maxPolynomialDegree + 1> a{};
};

/// Fatal internal error when degree is outside -1..40 (never a silent truncation).
void checkDegree(int degree, const char* operation);

Real power(Real a, Real b);  ///< exp(b·ln a), a > 0

Real evaluate(const Polynomial& p, Real x);  ///< cte·Σ a[i]x^i by Horner's rule
/// Σ a[i]x^i by Horner's rule, without cte: the value the coefficient systems use.
Real evaluateCoefficients(const Polynomial& p, Real x);

void trimPolynomial(Polynomial& p);
void makeMonic(Polynomial& p);
void reversePolynomial(Polynomial& p);
void substituteS(Polynomial& p);
