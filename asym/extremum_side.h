#pragma once
// One side of the asymmetric approximation: X(w) shapes the passband through
// α·X/Yr, Y(w) the stopband through the inverted function α·Y/Xr.

#include "common/console/real.h"

namespace asym {

enum class Side { x, y };

/// The attenuation in dB at an extremum whose target is f: 10·log10(1 + (ε·f)²)
/// on the X side, 10·log10(1 + (α²·ε/f)²) on the Y side (1000 for f = 0, a
/// transmission zero).
Real extremumAttenuation(Side side, Real f, Real epsilon, Real alpha);

/// The magnitude of the target that gives attenuation a ≥ 0; 0 for a ≥ 1000.
/// Only for an a with hasFiniteTarget.
Real targetMagnitude(Side side, Real a, Real epsilon, Real alpha);

/// False for an attenuation so close to 0 dB on the Y side that the target
/// α²·ε/sqrt(10^(a/10) − 1) would be infinite.
bool hasFiniteTarget(Side side, Real a);

/// Attenuations at or above this are listed as " (inf)" and give a target of 0.
inline constexpr Real infiniteAttenuation = 1000;

}  // namespace asym
