/*
 * Frames a band by its interval and its fixed end extrema, leaving an end empty where it has none,
 * and builds the settle test from the state's tolerance.
 */
#include "multiband/band_extrema.h"

namespace multiband {

namespace {
/// Upper limit of the last band, which extends to infinity.
constexpr Real infiniteEdge = 1e30L;
}  // namespace

BandFrame bandFrame(const MultibandState& state, int a) {
    BandFrame frame;
    const bool last = a == state.bandCount;
    frame.lo = lowerEdge(state, a);
    frame.hi = last ? infiniteEdge : state.band(a).upperEdge;
    if (a > 1) {
        frame.first = frame.lo;
    } else if (state.originZeros == 0 && state.originTransmissionZeros == 0) {
        // X/Y is even in w here, so w = 0 is stationary by symmetry.
        frame.first = 0;
    }
    if (!last) frame.last = frame.hi;
    return frame;
}

approx::SettleTest bandSettleTest(const MultibandState& state) {
    return {state.parameters.optimizationTolerance, approx::SettleComparison::moveNotAboveTolerance,
            {"Erro na freqüência "}};
}

}  // namespace multiband
