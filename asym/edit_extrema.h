#pragma once
// The dialog of one side's extremum targets: list them with their attenuations,
// then change a target, an attenuation or a sign until C.

#include "asym/state.h"
#include "common/approx/extremum_attenuation.h"

namespace asym {

/// values[1..s−1] are edited in place; name is the function shown in the heading.
void editExtrema(ExtremumArray& values, int s, const char* name, Side side, Real epsilon, Real alpha);

}  // namespace asym
