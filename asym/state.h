#pragma once
// What asym-approx keeps between commands besides the polynomial registers
// (X = α·X(w), Y = Yr(w)) and the toolbox settings.

#include "common/approx/approximation_order.h"
#include "common/approx/extremum_attenuation.h"
#include "common/numeric/real.h"
#include "common/poly/polynomial.h"
#include "common/shell/held_design.h"

#include <array>
#include <cstdint>

namespace asym {

using approx::ExtremumArray;
using approx::Side;

struct AsymState {
    // The approximation asked for by the last O command.
    std::int16_t order = 3;          ///< degree n of X(w) and Y(w)
    std::int16_t originZeros = 1;    ///< zeros of X(w) at w = 0 (attenuation zeros at the origin)
    std::int16_t infinityZeros = 1;  ///< zeros of Y(w) at w = 0 (transmission zeros at infinity)
    Real amin = 40;                  ///< minimum stopband attenuation, dB
    Real amax = 1;                   ///< maximum passband attenuation, dB
    Real epsilon = 0;                ///< sqrt(10^(amax/10) − 1); 0 until the first O
    Real alpha = 0;                  ///< sqrt(sqrt(10^(amin/10) − 1)/ε)

    // The working polynomials of the optimization (cte 1) and the two sides'
    // targets and extremum frequencies, kept from one O command to the next.
    Polynomial polyX;
    Polynomial polyY;
    ExtremumArray xExtremumValue{};
    ExtremumArray xExtremumFreq{};
    ExtremumArray yExtremumValue{};
    ExtremumArray yExtremumFreq{};

    shell::OptimizedResult result;  ///< what the registers hold after an O command

    // Program parameters of this program only (the rest live in toolboxSettings).
    Real optimizationTolerance = 1e-12L;        ///< convergence of the extremum frequencies
    std::int16_t iterationsBeforeInversion = 1; ///< iterations of a half-step before the other side
    Real plotLimitX = 4;                        ///< initial w range of the plot
    Real plotLimitY = 4;                        ///< initial y range of the plot
};

}  // namespace asym
