#pragma once
// The values t_j = k·sn²(j·K/n, k), j = 0 … n, of the elliptic rational
// function of order n, with their complements 1 − t_j: every zero, pole and
// extremum of the classical elliptic characteristic functions is one of them
// or a Möbius image of one (t_n = k, the passband edge).
//
// By theta series in whichever nome is small. For k ≤ 1/√2, the nome
// q = exp(−π·K′/K) ≤ exp(−π), and with z_j = j·π/(2n)
//     t_j = (θ1(z_j)/θ4(z_j))²,  θ1 = 2q^¼ Σ (−1)^m q^(m(m+1)) sin((2m + 1)z),
//                                θ4 = 1 + 2 Σ (−1)^m q^(m²) cos(2mz);
// t_j ≤ k ≤ 1/√2 there, so 1 − t_j loses nothing. For k > 1/√2 Jacobi's
// imaginary transformation gives the series in the complementary nome
// q′ = exp(−λ), λ = π·K/K′, at the real argument y_j = j·λ/(2n):
//     t_j = (S/C)²,  S = Σ (−1)^m q′^((m+½)²) sinh((2m + 1)y),  C = Σ q′^((m+½)²) cosh((2m + 1)y),
// and with P = C + S and D = C − S (sums of positive exponentials: the terms
// of C and S cancel in pairs) the complement is 1 − t_j = 4·P·D/(P + D)²,
// exact where t_j lies within 1E-11 of 1.

#include "common/approx/product/anchored_point.h"
#include "common/numeric/pair_real.h"

#include <optional>
#include <vector>

namespace approx {

/// t_j with 1 − t_j, j = 0 … n, for the period ratio K′/K of the function of
/// order n (ellipticPeriodRatio); nothing where the function is too close to
/// the degenerate k = 1 for its points to be told from 1 in 80 bits.
std::optional<std::vector<AnchoredPoint>> ellipticSamples(int n, const numeric::PairReal& periodRatio);

/// The same series on a 30-digit real, each t_j and 1 − t_j rounded once
/// (the 80-bit series leave up to 7 units of the last place): for a program
/// that designs one function at a time and lists coefficients whose
/// normalization Π (1 − t) gathers the errors of every point.
std::optional<std::vector<AnchoredPoint>> preciseEllipticSamples(int n, const numeric::PairReal& periodRatio);

}  // namespace approx
