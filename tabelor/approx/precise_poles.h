#pragma once
// The poles and E(s) of a design held by its zeros, on the wide real.
//
// E(s)·E(−s) = F(s)·F(−s) + P(s)·P(−s) = G(s²). The roots of G are first
// found together (Aberth–Ehrlich) in 80 bits with G evaluated from the
// zeros of F and P, where it keeps its digits at any order, then each is
// polished by Newton's method on the wide coefficients of G.

#include "common/approx/precise_characteristic.h"

#include <array>
#include <complex>
#include <optional>

namespace tabelor {

using PreciseComplex = std::complex<approx::PreciseReal>;

struct PrecisePoles {
    /// The poles [1..n], in the order the item keeps them (descending imaginary part).
    std::array<approx::PreciseReal, maxPolynomialDegree + 1> re{}, im{};
    BasicPolynomial<approx::PreciseReal> e;  ///< E(s) with its constant
};

/// Nothing when the roots of G cannot be found or polished.
std::optional<PrecisePoles> precisePolesAndE(const approx::PreciseCharacteristic& k);

}  // namespace tabelor
