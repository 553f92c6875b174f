#pragma once
// One alternating step of the characteristic-function optimization: with B
// fixed, move A so that α·A(w)/Br(w) takes its prescribed value at each of its
// extrema in the passband (Br is B with its coefficients reversed).

#include "common/console/real.h"
#include "common/poly/polynomial.h"

#include <array>
#include <cstdint>

namespace tabelor {

/// Cleared by an optimization call when an extremum frequency moved by more than
/// its tolerance; the driver sets it before each X/Y pair.
extern bool converged;

/// Steps per call; the design fixes it at one, the repetition is the driver's.
inline constexpr int optimizerIterations = 1;

/// A(w) = Σ c_j·w^(d + 2(j−1)), j = 1..(n − d) div 2 + 1, is replaced by the
/// polynomial (degree n, cte 1) with α·A(w[k])/Br(w[k]) = f[k] at the extrema
/// w[k] found from the current A, and A(1) = 1. w receives those extrema; an
/// extremum that moved by more than tolerance clears converged. On a
/// root finder given up, A and w are unchanged; on a singular system, A is
/// unchanged and w holds the new extrema; abortFlag is set in both cases.
/// Registers X, Y, Z, T are scratch; the root list keeps the extremum roots.
void optimizeCharacteristic(Polynomial& a, const Polynomial& b, const std::array<Real, 21>& f,
                            std::array<Real, 21>& w, std::int16_t n, std::int16_t d, Real alpha, Real tolerance);

/// In place on register X: N = w^(d−1)·Q(w²) becomes Q(u), whose roots u are the
/// squared extremum frequencies (for d = 0 the root u = 0 stands for w = 0).
void extremumPolynomial(int d);

}  // namespace tabelor
