#pragma once
// The parameters sym-approx and asym-approx ask alike: the toolbox tolerances,
// the real format and the initial plot limits.

#include "common/numeric/real.h"

#include <string>
#include <string_view>

namespace shell {

/// The tolerances both programs share, in their dialog order: "Tol. p/raizes" …
/// "Tol. p/pivot", with the program's optimization tolerance in fifth place.
void promptTolerances(Real& optimizationTolerance);
/// "Campo para reais" and "Decimais para reais".
void promptRealFormat();
/// The axis an initial plot limit sets: w from 0 to it, or y from −limit to it.
enum class PlotAxis { w, y };
/// Why an initial plot limit cannot be taken: 0 (the window would have no
/// width or height), or a window the plot cannot map (usableView).
std::string plotLimitProblem(Real limit, PlotAxis axis);
/// promptReal for an initial plot limit, asked again (from the default 4)
/// while plotLimitProblem refuses it.
void promptPlotLimit(std::string_view label, Real& value, PlotAxis axis);

}  // namespace shell
