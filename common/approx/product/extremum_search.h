#pragma once
// The extremum search of the product form: the stationary points of a
// function held by its zeros, one in each bracket between consecutive zeros
// of its own side, where its log-derivative g runs from ±∞ to ∓∞; and how far
// an extremum moved from one step to the next.

#include "common/approx/product/anchored_root.h"

#include <vector>

namespace approx {

/// Why a step whose extremum search failed cannot be made.
inline constexpr const char* extremaLostReason = "extremos fora dos intervalos";

/// One extremum in each bracket (ends[k], ends[k + 1]), appended to extrema
/// in order: the zero of g there, g positive just above each left end when
/// positiveAtLo; a bracket of width 0 (a double zero) is its own extremum. The
/// search of the j-th extremum of the list starts from previous[j] where there
/// is one. False when a search does not settle (the bracket holds no sign
/// change of g: the design has left the region where the product form holds).
bool appendExtremaBetween(const AnchoredFunction& g, const std::vector<AnchoredPoint>& ends, bool positiveAtLo,
                          const std::vector<AnchoredPoint>& previous, std::vector<AnchoredPoint>& extrema);

/// |w − w′| of an extremum u = w² and its previous place u′ = w′², from their
/// distance in u: (u − u′)/(w + w′), which shows moves far below the
/// resolution of w. 0 where both are at w = 0.
Real frequencyMove(const AnchoredPoint& u, Real w, const AnchoredPoint& previousU, Real previousW);

}  // namespace approx
