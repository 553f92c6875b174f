#pragma once
// Orders the rational approximations can handle: which (n, m) pairs are
// refused, and how many free coefficients a polynomial of degree n with m
// zeros at the origin has.

#include "common/numeric/real.h"

#include <array>

namespace approx {

/// Extremum targets or frequencies, [1..20] (index 0 unused).
using ExtremumArray = std::array<Real, 21>;

/// The largest number of free coefficients: the linear system is at most 20 × 21.
inline constexpr int maxExtremumCount = 20;

/// s = (n − m)/2 + 1: Q(w) = c₁·w^m + c₂·w^(m+2) + … + c_s·w^(m+2(s−1)); the
/// extrema of one side are 1 … s − 1.
int extremumCount(int n, int m);

/// Whether a polynomial of degree n with m zeros at the origin can be optimized:
/// n ≥ 1, m ≥ 0, n ≥ m, n and m of the same parity, s ≤ 20, n ≤ 40.
bool orderValid(int n, int m);

/// Whether the extremum polynomial N = P′·Qr − P·Qr′ fits in a Polynomial, with
/// P of degree n and Qr of degree n − reversedZeros (Qr is the reversal of a
/// polynomial with reversedZeros zeros at the origin): 2n − reversedZeros − 1 ≤ 40.
bool extremumPolynomialFits(int n, int reversedZeros);

/// The largest order whose two sides, with m1 and m2 zeros at the origin of
/// their polynomials, are both valid and both fit; 0 when no order is.
int largestOrder(int m1, int m2);

}  // namespace approx
