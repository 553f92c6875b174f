#pragma once
// What sym-approx keeps between commands besides the polynomial registers
// (X = α·Q(w), Y = Qr(w)) and the toolbox settings.

#include "common/numeric/real.h"
#include "common/shell/held_design.h"

#include <cstdint>

namespace sym {

struct SymState {
    // The approximation asked for by the last O command.
    std::int16_t order = 3;           ///< degree n of Q(w)
    std::int16_t originZeros = 1;     ///< zeros m of Q(w) at w = 0
    Real amin = 40;                   ///< minimum stopband attenuation, dB
    Real amax = 1;                    ///< maximum passband attenuation, dB
    Real epsilon = 0;                 ///< sqrt(10^(amax/10) − 1); 0 until the first O
    Real alpha = 0;                   ///< α of the last optimization (possibly modified)
    Real alphaUnmodified = 0;         ///< α before the modification
    bool modifiedApproximation = false;  ///< K(jw) = (2αQ(w) − Qr(w))/Qr(w) is in use

    shell::OptimizedResult result;  ///< what the registers hold after an O command

    // Program parameters of this program only (the rest live in toolboxSettings).
    Real optimizationTolerance = 1e-12L;  ///< convergence of the extremum frequencies
    Real plotLimitX = 4;                  ///< initial w range of the plot
    Real plotLimitY = 4;                  ///< initial y range of the plot
};

}  // namespace sym
