#pragma once
// The K and L commands: F(s) and P(s) of K(s) = ε·X(s/j)/Y(s/j), and the
// factor of every band.

#include "multiband/state.h"

namespace multiband {

/// F(s) = monic X(s/j) with constant 1, P(s) = monic Y(s/j) with the ratio of
/// the leading coefficients over ε as its constant; both listed with the offer
/// to save. Leaves regX = polyX and regY = polyY.
void generateKCommand(MultibandState& state);

/// The factors of the passbands (numerator) and stopbands (denominator) and
/// the zeros at the origin.
void listFactorsCommand(const MultibandState& state);

}  // namespace multiband
