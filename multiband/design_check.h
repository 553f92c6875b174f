#pragma once
// Whether a multiband result is the design that was asked for: every band
// with zeros takes its prescribed values at its extrema, found again from X
// and Y on the wide real (the right number of them in the band, collected as
// the optimization collects them), each within approx::designTolerance.

#include "common/approx/design_check.h"
#include "common/numeric/precise_real.h"
#include "multiband/state.h"

#include <string>

namespace multiband {

struct DesignCheck {
    bool met = false;
    std::string failure;      ///< the "[*] " line that says why, when not met
    Real worstDeviation = 0;  ///< relative to the target (absolute for a target 0)
};

DesignCheck checkDesign(const MultibandState& state, const BasicPolynomial<numeric::PreciseReal>& x,
                        const BasicPolynomial<numeric::PreciseReal>& y);

}  // namespace multiband
