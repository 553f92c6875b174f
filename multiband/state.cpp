/*
 * Fills the shared state and the global toolbox settings with their start values, and derives a
 * band's lower limit from its neighbour.
 */
#include "multiband/state.h"

#include "common/poly/toolbox.h"

namespace multiband {

void setStartValues(MultibandState& state) {
    state.originTransmissionZeros = 1;
    state.originZeros = 0;
    state.bandCount = 3;
    for (int i = 1; i <= maxBands; ++i) {
        Band& b = state.band(i);
        b = Band{};
        // Keeps the edges ascending in unused bands too: after the settings below they run 0.2, 1,
        // 3, 4 up to 10.
        b.upperEdge = i;
    }
    // 196.51… = α² for 40 dB and 1 dB: sqrt(10^4 − 1)/sqrt(10^0.1 − 1).
    state.band(1).upperEdge = 0.2L;
    state.band(1).extremumValue[1] = 196.51284645671976L;
    Band& pass = state.band(2);
    // Degree 6 means three zeros, hence four extrema of alternating sign; the band above has
    // degree 4, two zeros and three extrema.
    pass.factor.degree = 6;
    pass.upperEdge = 1.0L;
    pass.extremumValue[1] = 1;
    pass.extremumValue[2] = -1;
    pass.extremumValue[3] = 1;
    pass.extremumValue[4] = -1;
    Band& stop = state.band(3);
    stop.factor.degree = 4;
    stop.extremumValue[1] = -1;
    stop.extremumValue[2] = 1;
    stop.extremumValue[3] = -1;
    // With kComputed false, the K, L and G commands only report that there is no result.
    state.kComputed = false;
    state.resultConverged = false;
    state.heldDesign.reset();
}

void setToolboxDefaults() {
    toolboxSettings.rootTolerance = 1e-11L;
    toolboxSettings.initialApproxRe = 1.1L;
    toolboxSettings.initialApproxIm = -1.1L;
    toolboxSettings.trimThreshold = 1e-11L;
    toolboxSettings.pivotTolerance = 1e-11L;
    toolboxSettings.realWidth = 26;
    toolboxSettings.realDecimals = 18;
}

Real lowerEdge(const MultibandState& state, int i) {
    return i == 1 ? Real(0) : state.band(i - 1).upperEdge;
}

}  // namespace multiband
