#pragma once
// The stationary points of a rational function X(w)/Y(w) of even or odd
// polynomials, found again on the wide real from X and Y themselves: the
// positive real zeros of N = X′·Y − X·Y′, written in u = w². A check of a
// design, independent of how its optimization found its extrema.

#include "common/numeric/precise_real.h"
#include "common/poly/polynomial.h"

#include <optional>
#include <vector>

namespace approx {

/// The frequencies w > 0 where (X/Y)′ = 0, ascending. Nothing when N vanishes,
/// mixes even and odd powers, or its roots do not settle.
std::optional<std::vector<numeric::PreciseReal>> stationaryPoints(const BasicPolynomial<numeric::PreciseReal>& x,
                                                         const BasicPolynomial<numeric::PreciseReal>& y);

}  // namespace approx
