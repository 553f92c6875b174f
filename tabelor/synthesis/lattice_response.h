#pragma once
// The lattice of an item analysed from its elements: each arm's immittance
// evaluated as the continued fraction its elements form, then the transfer
// function P/E that the two arms realize, (1/I1 − 1/I2)/c (c = 1 for odd
// orders, −j for even ones, as the expansion divided them).

#include "tabelor/model/table.h"

#include <complex>

namespace tabelor {

/// Whether the element belongs to the impedance family (L, R) of the
/// expansion, and whether it is the term in s of its level (L, C).
bool impedanceFamily(const LatticeElement& e);
bool termInS(const LatticeElement& e);

/// The immittance of an arm at s: its elements form levels that alternate
/// between the impedance family (L, R) and the admittance family (C, G); each
/// level is its s-term plus its constant, and I = level₁ + 1/(level₂ + 1/(…)).
std::complex<Real> armImmittance(const LatticeRealization& arm, std::complex<Real> s);

/// P(jw)/E(jw) as the symmetric lattice (lattice[1], lattice[2]) realizes it,
/// E taken monic (the partial fractions of P/E are over the monic poles).
std::complex<Real> latticeTransfer(const TableItem& item, Real w);

}  // namespace tabelor
