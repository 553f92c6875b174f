#pragma once
// Whether an optimized characteristic function is the design that was asked
// for: its extremum frequencies settled, and at the extrema found again from
// the final X and Y alone (the right number of them) every target is met.
//
// The extrema are found again by a scan of their own, independent of the
// iteration that produced the design: on a grid of u = w² in [0, 1) that is
// dense towards u = 1 (where the extrema of sharp functions crowd) and within
// every interval between the zeros of the side's polynomial, the sign changes
// of a function that vanishes exactly at the stationary points of α·A/Br are
// refined by bisection. With targets alternating in sign, the right count and
// the values met place each extremum in its interval between consecutive zeros.

#include "common/approx/approximation_order.h"
#include "common/approx/extremum_attenuation.h"
#include "common/approx/factored_optimization.h"
#include "common/poly/polynomial.h"

namespace approx {

/// A target t counts as met by a value v when |v − t| ≤ this·|t| (|v| ≤ this for t = 0).
inline constexpr Real designTolerance = 1e-6L;

/// What the design of K(jw)/ε = α·X(w)/Yr(w) was asked to meet.
struct DesignSpecification {
    int order = 0;
    int xOriginZeros = 0;      ///< zeros of X at w = 0
    int yOriginZeros = 0;      ///< zeros of Y at w = 0
    Real alpha = 0;
    ExtremumArray xTargets{};  ///< α·X/Yr at its extrema, [1..(n − px)/2]
    ExtremumArray yTargets{};  ///< α·Y/Xr at its extrema, [1..(n − py)/2]
};

enum class DesignFault {
    none,
    notSettled,     ///< the extremum frequencies were still moving
    extremumCount,  ///< a side has more or fewer extrema in 0 ≤ w < 1 than targets
    targetMissed,   ///< an extremum's value misses its target
};

struct DesignCheck {
    DesignFault fault = DesignFault::none;
    Side side = Side::x;        ///< the side of an extremumCount or targetMissed fault
    int extremum = 0;           ///< targetMissed: which one, 1-based
    int found = 0;              ///< extremumCount: how many were found
    int expected = 0;           ///< extremumCount: how many there must be
    Real largestDeviation = 0;  ///< the largest |v − t|/|t| (|v| for t = 0) over the extrema checked
    bool met() const { return fault == DesignFault::none; }
};

/// The check of a design held by its zeros (the product form), evaluated there.
DesignCheck checkDesign(const FactoredState& design, const DesignSpecification& spec, bool settled);

/// The check of a design in the coefficient form: x = X(w) and y = Y(w), each
/// of degree order, evaluated from their coefficients (times their cte).
DesignCheck checkDesign(const Polynomial& x, const Polynomial& y, const DesignSpecification& spec, bool settled);

}  // namespace approx
