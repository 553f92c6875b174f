#pragma once
// K(s) = F(s)/P(s) of a design held by its zeros, on the wide real:
//   F(s) = s^px · Π (s² + f_i),   P(s) = c · Π (s² + p_j),
// f_i = a_i/wp² from the zeros of X, p_j = 1/(b_j·wp²) from those of Y (the
// transmission zeros at ±j√p_j), wp the passband edge moved to w = 1. The
// coefficient form of the same steps cannot carry the function at high orders;
// from the zeros every digit of the 80-bit design survives.

#include "common/approx/product/alternating_optimization.h"
#include "common/approx/product/precise_point.h"
#include "common/numeric/precise_real.h"
#include "common/poly/polynomial.h"

#include <optional>
#include <vector>

namespace approx {

struct PreciseCharacteristic {
    int order = 0;
    int originZeros = 0;                 ///< px: F(s) has s^px
    std::vector<numeric::PreciseReal> fRoots;     ///< f_i, ascending
    std::vector<numeric::PreciseReal> pRoots;     ///< p_j, descending (b_j ascending)
    numeric::PreciseReal pConstant = 0;           ///< c
    numeric::PreciseReal passbandEdge = 1;        ///< wp in the optimization's frequency (1 when not moved)
};

/// The characteristic of α·X(w)/Yr(w) with K(jw)/ε = that function; the
/// passband edge (where the function first reaches 1 below w = 1) is moved to
/// w = 1 when normalize. Nothing when there is no such edge.
std::optional<PreciseCharacteristic> preciseCharacteristic(const FactoredState& design, int order, Real alpha,
                                                           Real epsilon, bool normalize);

/// F(s) and P(s) in the coefficient form, monic, P with its constant.
BasicPolynomial<numeric::PreciseReal> precisePolynomialF(const PreciseCharacteristic& k);
BasicPolynomial<numeric::PreciseReal> precisePolynomialP(const PreciseCharacteristic& k);

}  // namespace approx
