#pragma once
// The degree equation of the elliptic rational function of order n and
// discrimination L = α²: its modulus k has the nome q(k) = q(1/L)^(1/n), that
// is the period ratio K′(k)/K(k) = K′(1/L)/(n·K(1/L)).
//
// The ratio is formed on the pair real by the arithmetic–geometric mean of
// elliptic_functions.h, K(x) = π/(2·AGM(1, x′)): the theta series built on it
// take exponentials of multiples of it as large as 30, where the last bit of an
// 80-bit ratio would already cost 30 units of the result's last place.

#include "common/numeric/pair_real.h"

#include <optional>

namespace approx {

/// K′(k)/K(k) of the function of order n ≥ 1 for α > 1; nothing otherwise
/// (α ≤ 1 asks for a stopband below the passband).
std::optional<numeric::PairReal> ellipticPeriodRatio(int n, Real alpha);

}  // namespace approx
