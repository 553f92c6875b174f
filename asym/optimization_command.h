#pragma once
// O: the filter specification dialog, the initial approximation and targets of both
// sides, and the alternation of half-steps until no extremum frequency moves.

#include "asym/state.h"
#include "common/approx/check/design_check.h"
#include "common/approx/extremum_attenuation.h"
#include "common/approx/fallback.h"

#include <functional>

namespace asym {

void optimizationCommand(AsymState& state);

/// One side's initial approximation w^(n−k)·T_k(w) into polyX or polyY, its
/// default targets (alternating, −1 next to w = 1) and frequencies 1. False,
/// with "[*] Parâmetros inválidos [*]", when the order and zeros are refused.
bool initializeSide(AsymState& state, Side side);

struct OptimizationOutcome {
    int pairs = 0;            ///< X/Y pairs run (in the product form too)
    int factoredPairs = 0;    ///< those of the product form
    bool productForm = false; ///< the design ended in the product form (held in state)
    approx::DesignForm form = approx::DesignForm::coefficients;  ///< how the design that stands was reached
    approx::DesignCheck check;
    bool interrupted = false;  ///< a key ended it before the targets were met (the design kept)
    bool met() const { return check.met(); }
};

/// The alternation of X and Y half-steps from polyX and polyY with the targets
/// in state (from the closed form where the targets are equiripple and one
/// covers the zero counts, which then stands), and the final registers
/// X = α·X(w), Y = Yr(w); a classical result that meets the targets is
/// polished by the product form. Either way the design is held by its zeros
/// (state.result.held). keyWaiting ends it between iterations. Where the
/// classical alternation gives up (the root
/// finder, a singular system, the limit without a keyboard) or its result
/// misses the targets: "[*] Continuando pela forma fatorada" and the product
/// form from the classical start (its own failure named; then the classical
/// alternation again with the root finder's dialog, where that was what gave
/// up). The design check decides the final line; state.result says what the
/// registers hold.
OptimizationOutcome alternateHalfSteps(AsymState& state, const std::function<bool()>& keyWaiting);

}  // namespace asym
