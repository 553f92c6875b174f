#pragma once
// The zeros of the polynomial of degree h through h + 1 points, found without
// its coefficients.
//
// In barycentric form P(u) = l(u)·Σ c_k/(u − t_k), l(u) = Π (u − t_k), with
// c_k = v_k/Π_{m≠k} (t_k − t_m). Over ascending nodes the weights alternate in
// sign, so when the values v_k alternate as well every c_k has one sign: the
// secular function Σ c_k/(u − t_k) then runs from +∞ to −∞ between consecutive
// nodes and P has exactly one zero there. A value 0 makes its node a zero of P
// and merges the two intervals around it.

#include "common/approx/unit_point.h"

#include <optional>
#include <vector>

namespace approx {

/// The h zeros, ascending, of the P with P(t_k) = v_k (t ascending, h + 1
/// nodes). Nothing when the values do not alternate in sign (the zeros may then
/// be complex or leave the interval) or a bracketed search does not settle.
std::optional<std::vector<UnitPoint>> interpolantZeros(const std::vector<UnitPoint>& t, const std::vector<Real>& v);

}  // namespace approx
