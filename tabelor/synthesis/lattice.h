#pragma once
// The symmetric LC lattice between unit terminations: the poles split between
// the two arms, P/E = N1/D1 + N2/D2, each arm (with its termination) expanded
// as a continued fraction at infinity; then the two unbalanced forms.

#include "tabelor/model/table.h"
#include "tabelor/synthesis/complex_polynomial.h"
#include "tabelor/synthesis/lattice_basis.h"

namespace tabelor {

/// Orders above this get no lattice: the unbalanced forms need 2n of the 61 elements.
inline constexpr int maxLatticeOrder = 30;

/// Fills lattice[1..4] of the item. On failure writes a "[*] " line and sets abortFlag.
void synthesizeLattice(TableItem& item, LatticeBasis basis);

/// Expands the immittance a/b into dest: per pass one term in s (L or C) and one
/// constant (R or G), then the remainder is inverted. Ends when the remainder
/// vanishes or when a pass extracts nothing; a zero b leaves dest empty. The
/// basis is that of a/b when a's degree is not below b's.
void expandImmittance(ComplexPolynomial a, ComplexPolynomial b, LatticeRealization& dest, LatticeBasis basis);

}  // namespace tabelor
