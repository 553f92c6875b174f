#pragma once
// The attenuation at an extremum of the characteristic function and the
// target that gives it. The X side shapes the passband through α·X/Yr, whose
// extremum target t gives |K| = ε·|t|; the Y side the stopband through the
// inverted function α·Y/Xr, whose target t gives |K| = α²·ε/|t|.

#include "common/numeric/real.h"

namespace approx {

enum class Side { x, y };

/// Attenuations at or above this are listed as " (inf)" and give a target of 0.
inline constexpr Real infiniteAttenuation = 1000;

/// The attenuation in dB at an extremum whose target is t: 10·log10(1 + (ε·t)²)
/// on the X side, 10·log10(1 + (α²·ε/t)²) on the Y side (1000 for t = 0, a
/// transmission zero). Beyond 2000 decades of |K| it is 20·log10|K|, taken
/// apart so that neither |K| nor its square overflows.
Real extremumAttenuation(Side side, Real t, Real epsilon, Real alpha);

/// The magnitude of the target that gives attenuation a ≥ 0; 0 for a ≥ 1000.
/// Only for an a with hasFiniteTarget.
Real targetMagnitude(Side side, Real a, Real epsilon, Real alpha);

/// False for an attenuation so close to 0 dB on the Y side that the target
/// α²·ε/sqrt(10^(a/10) − 1) would be infinite.
bool hasFiniteTarget(Side side, Real a);

}  // namespace approx
