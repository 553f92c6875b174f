#pragma once
// O: the filter specification dialog, the initial approximation and targets of both
// sides, and the alternation of half-steps until no extremum frequency moves.

#include "asym/state.h"
#include "common/approx/extremum_attenuation.h"

#include <functional>

namespace asym {

void optimizationCommand(AsymState& state);

/// One side's initial approximation w^(n−k)·T_k(w) into polyX or polyY, its
/// default targets (alternating, −1 next to w = 1) and frequencies 1. False,
/// with "[*] Parâmetros inválidos [*]", when the order and zeros are refused.
bool initializeSide(AsymState& state, Side side);

/// The alternation of X and Y half-steps from polyX and polyY with the targets
/// in state, and the final registers X = α·X(w), Y = Yr(w). keyWaiting ends it
/// between iterations. Returns the number of X/Y pairs run.
int alternateHalfSteps(AsymState& state, const std::function<bool()>& keyWaiting);

}  // namespace asym
