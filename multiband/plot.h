#pragma once
// The plot of K(jw)/ε = X(w)/Y(w) with the band edges and the extrema.

#include "multiband/state.h"

namespace multiband {

/// Copies polyX and polyY into regX and regY and runs the interactive plot on
/// the persistent view of the parameters.
void showCharacteristicPlot(MultibandState& state);

}  // namespace multiband
