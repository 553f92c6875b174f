#pragma once
// The band-after-band optimization of K(jw)/ε = X(w)/Y(w): in each step the
// extrema of X/Y inside one band are found and that band's factor is solved
// for, the other factors fixed, so that the function takes the prescribed
// values there. Where the coefficient form gives up (its root finder, a
// singular system, a wrong count of extrema) or its result misses a target,
// the product form (factored_bands) takes over from the classical start.

#include "common/approx/classical/half_step.h"
#include "common/approx/fallback.h"
#include "multiband/state.h"

#include <climits>

namespace multiband {

/// One to iterationsPerBand steps on band a (none when it has no zeros); each
/// step takes one from stepsLeft, and none is taken when it is 0. completed:
/// the band's steps ended (state.converged tells how); miscounted: more or
/// fewer extrema than the band's zeros + 1, or no extremum polynomial
/// (state.converged set); singularSystem, rootsGivenUp: the passes stop;
/// stepLimit: the step budget ran out.
approx::HalfStepEnd optimizeBand(MultibandState& state, int a, int& stepsLeft);
inline approx::HalfStepEnd optimizeBand(MultibandState& state, int a) {
    int unlimited = INT_MAX;
    return optimizeBand(state, a, unlimited);
}

/// Band steps that the coefficient form and then the product form may take
/// before the optimization is given up (so that nothing runs for ever without
/// a keyboard): ten times the most that a converging design of the benchmark
/// needs (1 368 and 2 396 band steps, bench/multiband_bench.cpp).
inline constexpr int classicalStepLimit = 13700;
inline constexpr int factoredStepLimit = 24000;

/// The passes and, where needed, the product form; writes the line of the
/// outcome and sets kComputed (met or missed) and resultConverged. met: "[*]
/// Otimizaçäo completa", every target met; missed: "[*] Otimizaçäo näo
/// convergiu", the result kept for inspection; interrupted: "[*]
/// Interrompido", a key is waiting (it stays for the menu).
approx::DesignOutcome runOptimization(MultibandState& state);


}  // namespace multiband
