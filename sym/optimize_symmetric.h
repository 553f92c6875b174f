#pragma once
// optimizeSymmetric: the polynomial Q(w) of degree n with m zeros at the origin
// for which α·Q(w)/Qr(w) takes prescribed values at its extrema in 0 ≤ w < 1 and
// the value α at w = 1, by a fixed-point iteration on the extremum frequencies
// with a continuation in α when the extrema stop being real.

#include "common/approx/approximation_order.h"
#include "common/console/prompts.h"
#include "common/console/real.h"

#include <array>
#include <functional>

namespace sym {

using approx::ExtremumArray;

/// How the iteration ended; alphaUnbounded: the continuation would have raised α
/// beyond alphaCeiling (the iteration cannot recover, and α would overflow);
/// rootsGivenUp: the root finder's failure reaction gave up.
enum class OptimizationEnd { invalidParameters, converged, interrupted, unsolvable, alphaUnbounded, rootsGivenUp };

/// The largest α the continuation raises to: far below the 80-bit limit (about
/// 1.19E+4932), so that α and its products with the system's powers of W < 1 stay finite.
inline constexpr Real alphaCeiling = 1e4000L;

struct OptimizationResult {
    OptimizationEnd end = OptimizationEnd::invalidParameters;
    int extremumCount = 0;      ///< s; the extrema are 1 … s − 1
    ExtremumArray extremumValue{};
    ExtremumArray extremumFreq{};  ///< the frequencies of the last iteration
    int iterations = 0;
    int alphaRaises = 0;
};

/// The whole optimization of the O command: checks, initial approximation, the
/// target prompts, the iteration (stopped by a waiting key) and the final step.
/// Result in the registers: X = α₀·Q(w), Y = Qr(w) with cte 1. A target that
/// targetCheck refuses is asked again after its reason.
OptimizationResult optimizeSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                     const ValueCheck<Real>& targetCheck = {});

/// Returns true when the iteration is to stop between two iterations.
using StopTest = std::function<bool()>;

/// The iteration and the final step alone, from the polynomial in register X,
/// with the targets given (for the O command after its prompts, and for
/// benchmarks). n and m must satisfy the checks of optimizeSymmetric.
OptimizationResult iterateSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                    const ExtremumArray& targets, const StopTest& stop);

}  // namespace sym
