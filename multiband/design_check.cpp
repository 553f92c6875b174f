/*
 * Finds the extrema of X/Y again from the given polynomials and compares the value at each with
 * the band's prescribed one. The stationary points are computed once for all bands, then cut to
 * each band by its frame. The DesignCheck gathers counts and deviations along the way, and
 * faultLine turns its fault into a message.
 */
#include "multiband/design_check.h"

#include "common/approx/check/stationary_points.h"
#include "multiband/band_extrema.h"

namespace multiband {

namespace {

using numeric::PreciseReal;
using Wide = BasicPolynomial<numeric::PreciseReal>;

/// X/Y in a passband, α²·Y/X in a stopband.
PreciseReal bandFunction(const MultibandState& state, int a, const Wide& x, const Wide& y, const PreciseReal& w) {
    const PreciseReal ratio = evaluate(x, w) / evaluate(y, w);
    if (state.band(a).passBand) return ratio;
    // Widened before squaring, so that α² is not rounded to Real first.
    const PreciseReal alpha = state.alpha;
    return alpha * alpha / ratio;
}

}  // namespace

approx::DesignCheck checkDesign(const MultibandState& state, const Wide& x, const Wide& y) {
    approx::DesignCheck check;
    const auto stationary = approx::stationaryPoints(x, y);
    if (!stationary) {
        check.fault = approx::DesignFault::extremaNotFound;
        return check;
    }
    for (int a = 1; a <= state.bandCount; ++a) {
        const Band& band = state.band(a);
        // A band with m zeros needs m + 1 extrema, fixed ends included: 3 zeros in a middle band
        // mean two edges and two stationary points.
        const int r = band.zeroCount() + 1;
        if (r == 1) continue;  // a band without zeros is never optimized
        const std::vector<PreciseReal> w = bandExtrema(bandFrame(state, a), *stationary);
        // Without the expected count, w[k - 1] could pair with the wrong target or run past the
        // end.
        if (!check.counted(static_cast<int>(w.size()), r, approx::Side::x, a)) continue;
        for (int k = 1; k <= r; ++k) {
            const PreciseReal target = band.extremumValue[k];
            check.compared(approx::targetDeviation(bandFunction(state, a, x, y, w[k - 1]), target), k,
                           approx::Side::x, a);
        }
    }
    return check;
}

std::string faultLine(const approx::DesignCheck& check) {
    const std::string band = std::to_string(check.band);
    switch (check.fault) {
        case approx::DesignFault::extremaNotFound: return "[*] Extremos näo encontrados";
        case approx::DesignFault::extremumCount:
            return (check.found > check.expected ? "[*] Extremos demais na banda " : "[*] Extremos a menos na banda ") + band;
        case approx::DesignFault::targetMissed:
            return "[*] Alvo näo atingido no extremo " + std::to_string(check.extremum) + " da banda " + band;
        case approx::DesignFault::none:
        case approx::DesignFault::notSettled: break;
    }
    // Reached for notSettled as well as none, so an empty line alone does not mean the design was
    // met.
    return "";
}

}  // namespace multiband
