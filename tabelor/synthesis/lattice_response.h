#pragma once
// The symmetric lattice of an item analysed as a circuit between its unit
// terminations. Each arm's element list is the continued fraction
//   W = (k1·s + k0) + 1/((k1'·s + k0') + 1/(…)),
// the arm's immittance together with its unit termination (the real part 1
// of its first resistive element): W1 = 1 + Z1 and W2 = 1 + Z2 (impedance
// basis) or the same with admittances (admittance basis). The chain matrix of
// a lattice with arms Za, Zb is [Za + Zb, 2·Za·Zb; 2, Za + Zb]/(Zb − Za), so
// between Rg = Rl = 1
//   Vg/V2 = 2·(1 + Za)·(1 + Zb)/(Zb − Za) = 2/(1/W1 − 1/W2),
// and the admittance basis (Za = 1/Ya, Zb = 1/Yb) gives the same expression.

#include "tabelor/model/table.h"

#include <optional>

namespace tabelor {

/// The transmission of a lattice is the difference 1/W1 − 1/W2 of its arms: in
/// the stopband they balance, and the loss there is set by the last digits of
/// the element values. Where the difference is more than this many times
/// smaller than the arms, an 80-bit rounding of the elements (or of the
/// arithmetic) moves the loss by more than about 1E-11 dB: the elements no
/// longer determine it.
inline constexpr Real latticeResolvableBalance = 1e7L;

/// Pmax/Pload of the terminated lattice at s = jw (1 + |K(jw)|² for a lattice
/// that realizes K); nothing when the lattice was not realized, its arms are
/// not lists of element pairs, w is a transmission zero of it, or its arms
/// balance beyond latticeResolvableBalance there.
std::optional<Real> latticePowerRatio(const TableItem& item, Real w);

}  // namespace tabelor
