#pragma once
// Whether an optimized characteristic function is the design that was asked
// for: its extremum frequencies settled, and at the extrema found again from
// the final X and Y alone (the right number of them) every target is met.
// The verdict (DesignCheck) and the rule for a target met are those of every
// program; how the extrema are found again depends on the function:
//   - here, for α·X(w)/Yr(w) (tabelor, sym-approx, asym-approx), an 80-bit
//     scan of [0, 1) evaluated where the design is held (its zeros, or its
//     coefficients), which costs microseconds and so checks every item of a
//     table of a hundred filters;
//   - multiband/design_check, for X(w)/Y(w) of several bands, the stationary
//     points of X/Y found again on the wide real from X and Y expanded there
//     (check/stationary_points): its extrema crowd at every band edge, where
//     80-bit coefficients cannot be evaluated, and its designs are few.
//
// The scan is independent of the iteration that produced the design: on a grid of u = w² in [0, 1) that is
// dense towards u = 1 (where the extrema of sharp functions crowd) and within
// every interval between the zeros of the side's polynomial, the sign changes
// of a function that vanishes exactly at the stationary points of α·A/Br are
// refined by bisection. With targets alternating in sign, the right count and
// the values met place each extremum in its interval between consecutive zeros.

#include "common/approx/approximation_order.h"
#include "common/approx/design_specification.h"
#include "common/approx/extremum_attenuation.h"
#include "common/approx/product/alternating_optimization.h"
#include "common/poly/polynomial.h"

#include <cmath>

namespace approx {

/// A target t counts as met by a value v when |v − t| ≤ this·|t| (|v| ≤ this for t = 0).
inline constexpr Real designTolerance = 1e-6L;

/// |v − t|/|t| (|v| for t = 0); infinite where v is no number.
template <class T>
Real targetDeviation(const T& value, const T& target) {
    using std::fabs;
    const T d = target == 0 ? T(fabs(value)) : T(fabs(value - target) / fabs(target));
    const Real deviation = static_cast<Real>(d);
    return std::isnan(deviation) ? Real(INFINITY) : deviation;
}

enum class DesignFault {
    none,
    notSettled,       ///< the extremum frequencies were still moving
    extremaNotFound,  ///< the stationary points could not be found again
    extremumCount,    ///< a side or band has more or fewer extrema than targets
    targetMissed,     ///< an extremum's value misses its target
};

/// The verdict; the first fault found is the one kept.
struct DesignCheck {
    DesignFault fault = DesignFault::none;
    Side side = Side::x;        ///< the side of an extremumCount or targetMissed fault
    int band = 0;               ///< its band, in a multiband function (1-based)
    int extremum = 0;           ///< targetMissed: which one, 1-based
    int found = 0;              ///< extremumCount: how many were found
    int expected = 0;           ///< extremumCount: how many there must be
    Real largestDeviation = 0;  ///< the largest targetDeviation over the extrema checked
    bool met() const { return fault == DesignFault::none; }

    /// found extrema where expected are asked for (side, band); false on a miscount.
    bool counted(int foundHere, int expectedHere, Side where, int bandHere = 0);
    /// Extremum k's deviation from its target (side, band).
    void compared(Real deviation, int k, Side where, int bandHere = 0);
};

/// The check of a design held by its zeros (the product form), evaluated there.
DesignCheck checkDesign(const FactoredState& design, const DesignSpecification& spec, bool settled);

/// The check of a design in the coefficient form: x = X(w) and y = Y(w), each
/// of degree order, evaluated from their coefficients (times their cte).
DesignCheck checkDesign(const Polynomial& x, const Polynomial& y, const DesignSpecification& spec, bool settled);

}  // namespace approx
