#pragma once
// The unbalanced equivalents of the symmetric lattice: each pair of like
// elements of the two arms becomes a common element and a mutual (coupled) or
// difference element.

#include "tabelor/model/table.h"
#include "tabelor/synthesis/lattice_basis.h"

namespace tabelor {

enum class UnbalancedKind { withCouplings, withoutCouplings };

/// dest := the unbalanced form of the arms a and b, expanded in basis. When the
/// elements at one position differ in kind, writes a "[*] " line and sets
/// abortFlag (dest keeps what was appended so far).
void buildUnbalancedLattice(UnbalancedKind kind, const LatticeRealization& a, const LatticeRealization& b,
                            LatticeRealization& dest, LatticeBasis basis);

}  // namespace tabelor
