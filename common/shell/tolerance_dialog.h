#pragma once
// The parameters sym-approx and asym-approx ask alike: the toolbox tolerances,
// the real format and the initial plot limits.

#include "common/console/real.h"

#include <string_view>

namespace shell {

/// The tolerances both programs share, in their dialog order: "Tol. p/raizes" …
/// "Tol. p/pivot", with the program's optimization tolerance in fifth place.
void promptTolerances(Real& optimizationTolerance);
/// "Campo para reais" and "Decimais para reais".
void promptRealFormat();
/// promptReal for an initial plot limit, asked again while it is 0: the plot's
/// window would have no width or height.
void promptPlotLimit(std::string_view label, Real& value);

}  // namespace shell
