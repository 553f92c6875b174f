#pragma once
// The polynomial of degree h through h + 1 points, found by its zeros and
// leading coefficient without its coefficients.
//
// In barycentric form P(u) = l(u)·Σ c_k/(u − t_k), l(u) = Π (u − t_k), with
// c_k = v_k/Π_{m≠k} (t_k − t_m). Over ascending nodes the weights alternate in
// sign, so when the values v_k alternate as well every c_k has one sign: the
// secular function Σ c_k/(u − t_k) then runs from +∞ to −∞ between
// consecutive nodes and P has exactly one zero there. A value 0 makes its
// node a zero of P and merges the two intervals around it. Every distance is
// taken from the points' anchors, so that nodes and zeros crowding at an
// anchor keep their digits.

#include "common/approx/product/anchored_point.h"

#include <vector>

namespace approx {

/// Why there is no interpolant, and so no step.
inline constexpr const char* targetsNotAlternatingReason = "alvos que näo alternam em sinal";
inline constexpr const char* valuesOutOfRangeReason = "valores fora do alcance";
inline constexpr const char* mergedExtremaReason = "extremos coincidentes";

struct Interpolant {
    std::vector<AnchoredPoint> zeros;  ///< ascending
    Real leadingCoefficient = 0;       ///< Σ c_k, terms of one sign
    const char* failure = nullptr;     ///< why there is none
    bool found() const { return failure == nullptr; }
};

/// The P with P(t_k) = v_k (t strictly ascending: nodes that merged, as the
/// extrema of a design driven to targets of 0 do, have no interpolant,
/// mergedExtremaReason). The search of the zero between
/// t_k and t_{k+1} starts from previous[k] where that lies inside (the zeros
/// of the polynomial this one improves: an iteration's zeros move little from
/// one step to the next), else halfway. None where a value or the leading
/// coefficient is no finite number, or that coefficient is 0
/// (valuesOutOfRangeReason: the design has left what 80 bits carry), where
/// the values do not alternate in sign (the zeros may then be complex or
/// leave the nodes' interval) or a bracketed search does not settle
/// (targetsNotAlternatingReason).
Interpolant interpolant(const std::vector<AnchoredPoint>& t, const std::vector<Real>& v,
                        const std::vector<AnchoredPoint>& previous = {});

}  // namespace approx
