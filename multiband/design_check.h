#pragma once
// Whether a multiband result is the design that was asked for: every band
// with zeros takes its prescribed values at its extrema (band_extrema.h),
// found again from X and Y expanded on the wide real (the stationary points of
// X/Y there), each within approx::designTolerance. Why this check finds its
// extrema otherwise than the one of the lowpass programs: see
// common/approx/check/design_check.h.

#include "common/approx/check/design_check.h"
#include "common/numeric/precise_real.h"
#include "multiband/state.h"

#include <string>

namespace multiband {

approx::DesignCheck checkDesign(const MultibandState& state, const BasicPolynomial<numeric::PreciseReal>& x,
                                const BasicPolynomial<numeric::PreciseReal>& y);

/// The "[*] " line that says why a check failed.
std::string faultLine(const approx::DesignCheck& check);

}  // namespace multiband
