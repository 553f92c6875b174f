#pragma once
// One side of the alternating optimization of K(jw)/ε = α·A(w)/Br(w) as a
// half-step: the polynomial A of one side is improved with the other side's
// polynomial B held fixed (Br is B with its coefficients reversed), so that
// α·A/Br takes its prescribed value at each of its extrema in 0 ≤ w < 1 and
// A(1) = 1. tabelor and asym-approx take their sides so.

#include "common/approx/approximation_order.h"
#include "common/approx/classical/half_step.h"
#include "common/approx/settle_check.h"
#include "common/poly/polynomial.h"

#include <cstdint>
#include <functional>

namespace approx {

struct SideSettings {
    int n = 0;                          ///< the order: A of degree n
    int m = 0;                          ///< zeros of A at the origin
    Real alpha = 0;
    SettleTest settle;
    /// Iterations on this side before the other one; compared for equality after
    /// each increment of a 16-bit count, so 0 or less runs until the side settles
    /// (or the count wraps).
    std::int16_t iterationLimit = 1;
    ExtremumWarnings warnings{};
    std::function<bool()> keyWaiting = [] { return false; };  ///< ends the iterations between two of them
    /// Iterations after which a side that has not settled gives up (when
    /// iterationLimit lets it run until it settles); 0: no limit.
    int stepLimit = 0;
    ClassicalSolvers solvers;
};

/// Iterates A: its extrema from A/Br, the settle test against freqs (the
/// previous frequencies on entry, the last ones found on return), the system,
/// the new A. A changes only when the iterations end (completed) or reach the
/// step limit; after a singular system or a root finding given up it is as
/// given (freqs then hold the extrema of the last iteration that found them).
[[nodiscard]] HalfStepResult optimizeSide(Polynomial& a, const Polynomial& b, const ExtremumArray& targets,
                                          ExtremumArray& freqs, const SideSettings& settings, HalfStepWork& work);
[[nodiscard]] HalfStepResult optimizeSide(Polynomial& a, const Polynomial& b, const ExtremumArray& targets,
                                          ExtremumArray& freqs, const SideSettings& settings);

}  // namespace approx
