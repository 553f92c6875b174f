#pragma once
// The editor of the target values of the characteristic function at its
// extrema: each target is shown with the attenuation it gives, and either may
// be changed.

#include "common/approx/extremum_attenuation.h"
#include "common/numeric/real.h"

#include <array>
#include <string_view>

namespace tabelor {

using approx::infiniteAttenuation;

/// Attenuation in dB at the extremum whose target is t:
/// X: 10·log10(1 + (ε·t)²); Y: 10·log10(1 + (α²·ε/t)²), 1000 for t = 0.
Real targetAttenuation(Real t, Real epsilon, Real alpha, bool isX);

/// The target that gives the attenuation a (|a| is used), with the sign of
/// oldTarget (0 counts as negative). False, t unchanged, when a has no finite
/// target: on the Y side an attenuation of 0 dB.
bool targetFromAttenuation(Real a, Real epsilon, Real alpha, bool isX, Real& t);

/// The dialog over targets[1..K−1], K = (n − d) div 2 + 1; true when it
/// changed a value.
bool editExtremumTargets(std::array<Real, 21>& targets, Real epsilon, Real alpha, int n, int d,
                         std::string_view title, bool isX);

}  // namespace tabelor
