#pragma once
// The closed-form start of the optimization: where the targets are the
// equiripple ones, the characteristic function the optimization converges to
// is known exactly, from the order, the zeros at the origin of X and Y and α
// alone.
//
// Covered (px = zeros of X at the origin, py = of Y, n − px and n − py even):
//   Butterworth        px = py = n
//   Chebyshev          px = n mod 2, py = n
//   inverse Chebyshev  px = n, py = n mod 2
//   Cauer              odd n ≥ 3: px = py = 1; even n: px, py ∈ {0, 2}
// (n = 3 with px, py = 1, 3 or 3, 1 is Chebyshev or inverse Chebyshev).
// Everything else has no closed form here and is left to the iteration: odd
// orders with three or more zeros at either end, even orders with four or
// more, and Chebyshev-like sides with extra zeros at the origin.

#include "common/approx/closed_form/closed_form_design.h"

#include <optional>
#include <span>

namespace approx {

/// The family that the order and zero counts give; nothing where no closed
/// form covers them or they are no valid specification.
std::optional<ClosedFormFamily> closedFormFamily(int order, int originZeros, int infinityZeros);

/// The equiripple design for α (as epsilonAlpha computes it from the
/// attenuations); nothing where no closed form covers the case (see above),
/// where α admits none (α ≤ 1 for all but Butterworth), or where its points
/// would not be distinct in 80 bits.
std::optional<ClosedFormDesign> closedFormStart(int order, int originZeros, int infinityZeros, Real alpha,
                                                ClosedFormPrecision precision = ClosedFormPrecision::eightyBits);

/// Whether one side's targets f_1 … f_h are the equiripple ones the closed
/// forms meet: ±1, alternating in sign, −1 last (next to w = 1). An empty
/// side has them.
bool equirippleTargets(std::span<const Real> targets);

}  // namespace approx
