#pragma once
// The symmetric optimization with Q(w) held by its zeros in u = w² (the
// product form): the fixed point of the coefficient form's iteration, with
// its continuation in α and its settle test. Each iteration improves the
// numerator with the denominator held and then the denominator with the new
// numerator held (the engine's side steps: the extrema found in their
// brackets between the zeros, each new polynomial the zeros of its
// interpolant through the targets), both starting from Q and with Q's targets;
// the two stay mirror images of each other and meet in the symmetric design,
// so that no root finder or linear system can give up. Improving Q against
// itself instead converges at half the rate and stops short of the last
// digits. Past the settle test at α₀ it goes on until the extremum
// frequencies stagnate.

#include "common/approx/approximation_order.h"
#include "common/approx/product/alternating_optimization.h"
#include "common/numeric/real.h"

#include <functional>
#include <string>
#include <vector>

namespace sym {

using approx::ExtremumArray;

/// Returns true when the iteration is to stop between two iterations.
using StopTest = std::function<bool()>;

struct FactoredSymmetricResult {
    approx::FactoredEnd end = approx::FactoredEnd::failed;
    int iterations = 0;
    int alphaRaises = 0;
    std::string reason;                     ///< for failed
    approx::FactoredSide q;                 ///< Q(w) by its zeros (the numerator's)
    std::vector<approx::AnchoredPoint> extrema; ///< of α·Q/Qr in 0 ≤ u < 1, from the last iteration
};

/// From the Chebyshev start (w^(n−k)·T_k(w) by its zeros, every extremum
/// frequency 1) with the targets given. stop ends it between iterations
/// ("[*] Cálculo interrompido [*]", Q as at the start of that iteration);
/// iterationLimit (0: none) gives it up as pairLimit.
FactoredSymmetricResult iterateSymmetricFactored(int n, int m, Real alpha0, Real optimizationTolerance,
                                                 const ExtremumArray& targets, const StopTest& stop,
                                                 int iterationLimit);

}  // namespace sym
