#pragma once
// optimizeSymmetric: the polynomial Q(w) of degree n with m zeros at the origin
// for which α·Q(w)/Qr(w) takes prescribed values at its extrema in 0 ≤ w < 1 and
// the value α at w = 1, by a fixed-point iteration on the extremum frequencies
// with a continuation in α when the extrema stop being real.

#include "common/approx/approximation_order.h"
#include "common/approx/check/design_check.h"
#include "common/approx/classical/half_step.h"
#include "common/approx/product/alternating_optimization.h"
#include "common/console/prompts.h"
#include "common/numeric/real.h"
#include "sym/alpha_continuation.h"
#include "sym/optimize_factored.h"

#include <array>
#include <functional>
#include <optional>

namespace sym {

/// How the iteration ended: completed (converged, settled at α₀), interrupted,
/// singularSystem (unsolvable), diverged (the continuation would have raised α
/// beyond alphaCeiling, where α would overflow, or raises and lowers it
/// without end: continuationGivesUp),
/// rootsGivenUp (the root finder's failure reaction gave up), stepLimit (not
/// converged within the limit without a keyboard).
struct OptimizationResult {
    approx::HalfStepEnd end = approx::HalfStepEnd::completed;
    int extremumCount = 0;      ///< s; the extrema are 1 … s − 1
    ExtremumArray extremumValue{};
    ExtremumArray extremumFreq{};  ///< the frequencies of the last iteration
    int iterations = 0;            ///< the classical ones and those of the product form
    int factoredIterations = 0;    ///< those of the product form
    int alphaRaises = 0;
    /// The O command's verdict: the design met its targets ("[*] Otimizaçäo
    /// completa [*]"), or not ("[*] Otimizaçäo näo convergiu").
    bool met = false;
    /// A key ended the optimization before its targets were met ("[*]
    /// Otimizaçäo interrompida: alvos näo atingidos"): the design is kept as it stood.
    bool interrupted = false;
    approx::DesignCheck check;
    /// Where the design is held by its zeros (the closed form, a polished
    /// classical result, the product form's): Q by them (X = Y = Q).
    std::optional<approx::FactoredState> held;
};

/// The whole optimization of the O command: checks, initial approximation, the
/// target prompts, then designSymmetric (stopped by a waiting key). Result in
/// the registers: X = α₀·Q(w), Y = Qr(w) with cte 1; nothing (the registers
/// as they were) for refused parameters. A target that targetCheck refuses is
/// asked again after its reason.
std::optional<OptimizationResult> optimizeSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                     const ValueCheck<Real>& targetCheck = {});

/// The classical iteration and its final registers, from the polynomial in
/// register X, with the targets given (no final line). n and m must satisfy
/// the checks of optimizeSymmetric; iterationLimit 0: none.
OptimizationResult iterateSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                    const ExtremumArray& targets, const StopTest& stop, int iterationLimit = 0);
/// The same with the root finder, the linear solver and the trim threshold
/// given; closedForm, when given, holds the extremum frequencies of the closed
/// form loaded into register X, from which the iteration starts and ends at
/// its noise floor (the first iteration that does not halve the smallest move).
OptimizationResult iterateSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                    const ExtremumArray& targets, const StopTest& stop, int iterationLimit,
                                    const approx::ClassicalSolvers& solvers,
                                    const std::optional<ExtremumArray>& closedForm = std::nullopt);

/// The optimization as the O command runs it from the start in register X
/// (from the closed form where the targets are equiripple and one covers n
/// and m, which then stands; a classical result that meets the targets is
/// polished by the product form, and the design is held by its zeros):
/// the classical iteration; where it gives up (the root finder, a singular
/// system, α without bound, the limit without a keyboard) or its result misses
/// the targets, "[*] Continuando pela forma fatorada" and the product form
/// from the same start (its own failure named; then the classical iteration
/// again with the root finder's dialog, where that was what gave up); the
/// design check; the final line.
OptimizationResult designSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                   const ExtremumArray& targets, const StopTest& stop);

}  // namespace sym
