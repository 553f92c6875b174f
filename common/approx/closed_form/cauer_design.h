#pragma once
// The classical elliptic (Cauer) characteristic functions in closed form.
//
// Odd n with one zero of X and of Y at the origin: the elliptic rational
// function of order n itself, in u = k·x² (x its variable, passband edge x = 1):
// zeros t_j = k·sn²(jK/n), j = 2, 4, …, n − 1, on both sides (the function is
// its own mirror), extrema at t_j, j = 1, 3, …, n − 2.
// Even n with px, py ∈ {0, 2} (zeros of X and of Y at the origin): the even
// elliptic function (zeros t_j, j odd; poles 1/t_j; passband extrema t_j, j
// even, t_0 = 0 included) composed with the Möbius map that moves its first
// zero t_1 to the origin (px = 2) and its first pole 1/t_1 to infinity
// (py = 2), fixed by u(t = 1) = 1 so that y(1) = α:
//   (0, 0): u = t
//   (2, 0): u = (t − t_1)/(1 − t_1)
//   (0, 2): u = (1 − t_1)·t/(1 − t_1·t)
//   (2, 2): u = (t − t_1)/(1 − t_1·t)
// Y's zeros are the reciprocals of the images of the poles, which is the map
// of the mirrored pair (py, px) applied to t_j: each side takes j = d + 1,
// d + 3, …, n − 1 for its zeros and j = d, d + 2, …, n − 2 for its extrema,
// d its own zeros at the origin. Every complement follows from 1 − t, 1 − t_1
// and positive terms, never as a difference near 1.
//
// Other zero counts (odd n with px or py = 3, even n with 4, …) are no Möbius
// image of an elliptic function: its squared magnitude in u has single zeros
// or poles only at 0 and ∞, never the triple one a third zero there asks for.

#include "common/approx/closed_form/closed_form_design.h"

#include <optional>

namespace approx {

/// The Cauer design; nothing for other zero counts, α ≤ 1, or a modulus so
/// close to 1 that its points cannot be told from 1 in 80 bits.
std::optional<ClosedFormDesign> cauerDesign(int n, int px, int py, Real alpha, ClosedFormPrecision precision);

}  // namespace approx
