#pragma once
// The classical polynomial-type characteristic functions in closed form, in
// the optimization's normalization y(1) = α.
//
// Chebyshev (Y = wⁿ, X with n mod 2 zeros at the origin): y = α·X(w) =
// T_n(w/w0) with T_n(1/w0) = α, i.e. w0 = 1/cosh(c), c = acosh(α)/n; the zeros
// of X at u = w0²·cos²((2i − 1)π/2n), its extrema at w0²·cos²(iπ/n) (u = 0
// for even n), the passband edge at w0. Each complement is
// tanh²(c) + w0²·sin²(θ): two positive terms.
// Inverse Chebyshev (X = wⁿ): α·Y is the same Chebyshev polynomial, mirrored
// (y(w) = α²/T_n(1/(w·w0))): the same zeros and extrema on the Y side, the
// passband edge where T_n(1/(w·w0)) = α², u = cosh²(c)/cosh²(c2), c2 =
// acosh(α²)/n, with complement sinh(c2 + c)·sinh(c2 − c)/cosh²(c2).
// Butterworth (X = Y = wⁿ): y = α·wⁿ, no zeros and no extrema in (0, 1),
// the passband edge at u = α^(−2/n).

#include "common/approx/closed_form/closed_form_design.h"

#include <optional>

namespace approx {

/// Chebyshev of order n ≥ 1 for α > 1.
std::optional<ClosedFormDesign> chebyshevDesign(int n, Real alpha);
/// Inverse Chebyshev of order n ≥ 1 for α > 1.
std::optional<ClosedFormDesign> inverseChebyshevDesign(int n, Real alpha);
/// Butterworth of order n ≥ 1 for α > 0.
std::optional<ClosedFormDesign> butterworthDesign(int n, Real alpha);

}  // namespace approx
