#pragma once
// The O command: the filter specification dialog, the first approximation and the
// optimization.

#include "multiband/state.h"

namespace multiband {

/// Asks for the attenuations, the zeros at the origin and every band (edges,
/// kinds alternating by default, zeros, values at the extrema). Input that the
/// optimization cannot work with is refused with a "[*] " line and asked again.
void askSpecification(MultibandState& state);

/// Reports the zeros at infinity that the degrees of X and Y imply; returns
/// false when the last band has the wrong kind for them.
bool reportZerosAtInfinity(const MultibandState& state);

/// The whole O command.
void optimizationCommand(MultibandState& state);

/// Whether X(w) and Y(w) built from the origin zeros and bands 1..throughBand
/// stay within the toolbox: deg X, deg Y ≤ 40 and deg(X′·Y) = deg X + deg Y − 1 ≤ 40.
bool degreesFit(const MultibandState& state, int throughBand);

}  // namespace multiband
