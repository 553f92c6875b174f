#pragma once
// The extrema of α·A(w)/Br(w) in 0 ≤ w < 1 with A and B in product form: the
// zeros of the log-derivative
//   g(u) = d/du log|A/Br| = d/(2u) + Σ 1/(u − a_i) + Σ b_j/(1 − b_j·u),
// exactly one in each bracket between consecutive zeros of A (from u = 0 when
// A has zeros at the origin; otherwise u = 0 is itself the first extremum).

#include "common/approx/product/characteristic_side.h"

#include <optional>
#include <vector>

namespace approx {

/// The h extremum points u_1 < … < u_h of A/Br (h = the number of zeros of A),
/// each searched from the previous one of its index. Nothing when |A/Br| does
/// not fall from w = 0 where A has no zero at the origin (the bracket (0, a_1)
/// would then hold one more extremum) or a bracketed search does not settle.
std::optional<std::vector<AnchoredPoint>> sideExtrema(const FactoredSide& a, const FactoredSide& b,
                                                      const std::vector<AnchoredPoint>& previous);

}  // namespace approx
