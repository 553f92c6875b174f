#pragma once
// One half of the asymmetric optimization: the polynomial P of one side is
// improved with the other side's polynomial Q held fixed, so each iteration is
// a linear problem in P's coefficients.

#include "asym/state.h"

#include <functional>

namespace asym {

/// What a half-step needs besides the polynomials and the side's arrays.
struct HalfStepSettings {
    int n = 0;
    int m = 0;                         ///< zeros of P at the origin
    Real alpha = 0;
    Real tolerance = 0;                ///< optimizationTolerance
    std::int16_t iterationsBeforeInversion = 1;
    std::function<bool()> keyWaiting;  ///< ends the loop between iterations
};

/// Iterates P until its extremum frequencies settle, the iteration count reaches
/// iterationsBeforeInversion, or a key is waiting. freqs[1..s−1] are read as the
/// previous frequencies and hold the last ones found. Returns false when an
/// extremum frequency moved by more than the tolerance (the alternation goes on).
bool optimizeHalfStep(Polynomial& p, const Polynomial& q, const ExtremumArray& values, ExtremumArray& freqs,
                      const HalfStepSettings& settings);

}  // namespace asym
