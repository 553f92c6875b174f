#pragma once
// The band-after-band optimization of K(jw)/ε = X(w)/Y(w): in each step the
// extrema of X/Y inside one band are found and that band's factor is solved
// for, the other factors fixed, so that the function takes the prescribed
// values there.

#include "multiband/state.h"

namespace multiband {

enum class BandStepOutcome {
    finished,        ///< the band's steps ended; state.converged tells how
    singularSystem,  ///< the linear system could not be solved: stop the passes
};

/// One to iterationsPerBand steps on band a (none when it has no zeros).
BandStepOutcome optimizeBand(MultibandState& state, int a);

enum class OptimizationOutcome { completed, interrupted };

/// Passes over all bands until the extremum frequencies settle or a key is
/// waiting (the key is left for the menu). Writes "[*] Otimizaçäo completa" and
/// sets kComputed, or writes "[*] Interrompido".
OptimizationOutcome runOptimization(MultibandState& state);

/// Reduces the extremum polynomial D (even or odd in w) to a polynomial in u = w²,
/// dropping its lowest zero coefficients. D must not be the zero polynomial.
void reduceToSquare(Polynomial& d);

}  // namespace multiband
