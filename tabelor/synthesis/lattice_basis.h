#pragma once
// The basis of the lattice expansion: each arm expanded as an impedance
// (elements L and R) or as an admittance (C and G). It names the elements of
// both forms and gives the sign of the mutual elements of the unbalanced one.

namespace tabelor {

enum class LatticeBasis { impedance, admittance };

/// The basis that the parameter latticeByImpedance chooses.
constexpr LatticeBasis latticeBasis(bool byImpedance) {
    return byImpedance ? LatticeBasis::impedance : LatticeBasis::admittance;
}

}  // namespace tabelor
