#pragma once
// The standard series of preferred values (IEC 60063): E12 and E24 with two
// significant digits, E48 and E96 with three, each spaced evenly on a
// logarithmic scale within a decade, and a network's L and C rounded to one.

#include "common/numeric/real.h"
#include "tabelor/synthesis/ladder_circuit.h"

#include <span>

namespace tabelor {

/// Whether n is 12, 24, 48 or 96.
bool isESeries(int n);

/// The values of series n in one decade, from 1 up (1.0, 1.2, 1.5, ... for E12).
std::span<const Real> eSeriesDecade(int n);

/// The value of series n nearest to value > 0 in ratio (the series are
/// geometric, so a value is nearest to the neighbour whose ratio to it is
/// closest to 1); a value beyond the last of a decade may round up to the
/// first of the next. A value that is not positive and finite is returned as
/// it is.
Real roundToESeries(Real value, int n);

/// The network with every L and C rounded to series n; Rg and Rl as they are.
LadderCircuit roundedToESeries(const LadderCircuit& network, int n);

}  // namespace tabelor
