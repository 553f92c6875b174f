#pragma once
// The symmetric LC lattice between unit terminations: the poles split between
// the two arms, P/E = N1/D1 + N2/D2, each arm (with its termination) expanded
// as a continued fraction at infinity; then the two unbalanced forms.

#include "common/numeric/pair_real.h"
#include "common/numeric/precise_real.h"
#include "tabelor/model/table.h"
#include "tabelor/synthesis/complex_polynomial.h"
#include "tabelor/synthesis/lattice_basis.h"

namespace tabelor {

/// Orders above this get no lattice: the unbalanced forms need 2n of the 61 elements.
inline constexpr int maxLatticeOrder = 30;

/// What the lattice is built from, on reals of type T: the item's order, the
/// degree of E, P(s) with its constant, and the poles [1..n].
template <class T>
struct LatticeInput {
    int order = 0;
    int eDegree = 0;
    BasicPolynomial<T> p;
    std::array<T, maxPolynomialDegree + 1> poleRe{}, poleIm{};
};

/// Fills lattice[1..4] of the item. On failure writes a "[*] " line and sets abortFlag.
void synthesizeLattice(TableItem& item, LatticeBasis basis);

/// The same synthesis on a wide real; the elements are rounded to 80 bits as they are stored.
void synthesizeLattice(const LatticeInput<numeric::PairReal>& input, std::array<LatticeRealization, 5>& lattice,
                       LatticeBasis basis);
void synthesizeLattice(const LatticeInput<numeric::PreciseReal>& input, std::array<LatticeRealization, 5>& lattice,
                       LatticeBasis basis);

/// Expands the immittance a/b into dest: per pass one term in s (L or C) and one
/// constant (R or G), then the remainder is inverted. Ends when the remainder
/// vanishes or when a pass extracts nothing; a zero b leaves dest empty. The
/// basis is that of a/b when a's degree is not below b's.
void expandImmittance(ComplexPolynomial a, ComplexPolynomial b, LatticeRealization& dest, LatticeBasis basis);

}  // namespace tabelor
