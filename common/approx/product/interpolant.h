#pragma once
// The polynomial of degree h through h + 1 points held on their anchors, by
// its zeros and leading coefficient, without its coefficients: the barycentric
// construction of factored_interpolation (P(u) = l(u)·Σ c_k/(u − t_k), values
// alternating in sign, one zero between consecutive nodes) with every
// distance taken from the anchors, so that nodes and zeros crowding at a band
// edge keep their digits.

#include "common/approx/anchored_point.h"

#include <optional>
#include <vector>

namespace approx {

struct AnchoredInterpolant {
    std::vector<AnchoredPoint> zeros;  ///< ascending
    Real leadingCoefficient = 0;       ///< Σ v_k/Π_{m≠k} (t_k − t_m), terms of one sign
};

/// The P with P(t_k) = v_k (t ascending). Nothing when the values do not
/// alternate in sign or a bracketed search does not settle.
std::optional<AnchoredInterpolant> anchoredInterpolant(const std::vector<AnchoredPoint>& t, const std::vector<Real>& v);

}  // namespace approx
