#pragma once
// A design of sym-approx or asym-approx held by its zeros (the product form).
//
// Registers X = α·X(w) and Y = Yr(w) hold its expansion into coefficients,
// listed and saved as always; at high orders those coefficients cannot carry
// the function to its printed digits (rounded to 80 bits, the exact ones of an
// order-19 design miss |K(1)| = α by far). The commands that can work from the
// zeros do so: the root listings show the zeros held, K forms F(s) and P(s)
// from them on the wide real, E finds the passband edge from them.

#include "common/approx/product/alternating_optimization.h"
#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

#include <optional>

namespace shell {

struct HeldDesign {
    approx::FactoredState design;  ///< X and Y by their zeros in u = w² (sym-approx: X = Y = Q)
    int order = 0;
    Real alpha = 0;                ///< the α of register X
    bool normalized = false;       ///< E moved the passband edge to w = 1
    Real passbandEdge = 1;         ///< the wp of that move, in the optimization's frequency
};

/// What registers X and Y hold after an O command.
struct OptimizedResult {
    bool unconverged = false;        ///< the design did not meet its targets: K refuses it
    /// A key ended the optimization short of its targets: the design is kept
    /// as it stood, and K forms F(s) and P(s) from it after a line that says so.
    bool interrupted = false;
    std::optional<HeldDesign> held;  ///< where the design was held by its zeros
};

/// Registers X ← α·X(w) (cte α) and Y ← Yr(w) (cte 1, trimmed), expanded from the zeros.
void loadHeldRegisters(const HeldDesign& held);

/// The zeros of X(w) into the root list (as the root finder fills it: the
/// zeros at the origin at the top, then ±√a from the smallest), listed.
void listHeldNumeratorRoots(const HeldDesign& held);
/// The zeros ±1/√b of Yr(w) into the root list, listed; registers kept.
void listHeldDenominatorRoots(const HeldDesign& held);

/// K(jw)/ε = α·X(w)/Yr(w) at w (after E, in the scaled frequency) from the
/// zeros: what registers X and Y give where their coefficients carry the design.
Real heldValue(const HeldDesign& held, Real w);

/// F(s) and P(s) from the zeros on the wide real, rounded, as the coefficient
/// form gives them from registers X and Y. Nothing when the passband edge of a
/// normalized design cannot be found again.
struct CharacteristicPolynomials {
    Polynomial f, p;
};
std::optional<CharacteristicPolynomials> heldCharacteristicPolynomials(const HeldDesign& held, Real epsilon);

/// E: the passband edge found from the zeros and the registers scaled by it as
/// the coefficient form's normalization scales them, with its texts. False
/// (nothing changed or written) when the zeros give no edge.
bool scaleHeldFrequency(HeldDesign& held);

}  // namespace shell
