#pragma once
// The first approximation of X(w) and Y(w): the zeros of each band spread
// evenly over it, and X, Y rebuilt from the band factors.

#include "multiband/state.h"

namespace multiband {

/// p.cte·Σ p.a[i]·w^i by Horner's scheme, the constant applied last.
Real evaluatePolynomial(const Polynomial& p, Real w);

/// Each band's factor := Π (w² − w_j²) with w_j = lo + (j − 0.5)·(hi − lo)/m; then buildXY.
void initialBandFactors(MultibandState& state);

/// polyX := Π passband factors · w^originZeros, polyY := Π stopband factors ·
/// w^originTransmissionZeros; leaves regX = polyX and regY = polyY.
void buildXY(MultibandState& state);

}  // namespace multiband
