#include "multiband/examples.h"

#include "common/approx/epsilon_alpha.h"
#include "multiband/approximation.h"

#include <cmath>

namespace multiband::examples {

MultibandDesign defaultBandpass() {
    MultibandDesign s;
    s.bands = {{false, 0, 0.2L, {196.51284645671976L}},
               {true, 3, 1.0L, {-1, 1, -1}},
               {false, 2, 0, {1, -1}}};
    return s;
}

MultibandDesign dualPassband() {
    MultibandDesign s;
    const Real a2 = 196.51284645671976L;
    s.bands = {{false, 0, 0.2L, {a2}},
               {true, 2, 0.5L, {-1, 1}},
               {false, 2, 1.0L, {-1, a2}},
               {true, 2, 1.5L, {-1, 1}},
               {false, 1, 0, {-1}}};
    return s;
}

MultibandDesign bandStop() {
    MultibandDesign s;
    const Real a2 = 196.51284645671976L;
    s.originTransmissionZeros = 0;
    s.bands = {{true, 2, 0.5L, {1, -1, 1}},
               {false, 4, 2.0L, {-1, 1, -1, a2}},
               {true, 1, 0, {-1}}};
    return s;
}

MultibandDesign bandStopWithOriginZero() {
    MultibandDesign s = bandStop();
    s.originZeros = 1;
    return s;
}

void applyDesign(MultibandState& state, const MultibandDesign& design) {
    setStartValues(state);
    state.amin = design.amin;
    state.amax = design.amax;
    const approx::EpsilonAlpha ea = *approx::epsilonAlpha(state.amax, state.amin, approx::DecibelExponent::timesOneTenth);
    state.epsilon = ea.epsilon;
    state.alpha = ea.alpha;
    state.originZeros = static_cast<std::int16_t>(design.originZeros);
    state.originTransmissionZeros = static_cast<std::int16_t>(design.originTransmissionZeros);
    state.bandCount = static_cast<std::int16_t>(design.bands.size());
    for (int i = 1; i <= state.bandCount; ++i) {
        const BandDesign& b = design.bands[i - 1];
        Band& band = state.band(i);
        band.passBand = b.passBand;
        band.factor.degree = static_cast<std::int16_t>(2 * b.zeros);
        band.upperEdge = i == state.bandCount ? 4 * state.band(i - 1).upperEdge : b.upperEdge;
        int k = 1;
        if (i > 1) {
            const Band& previous = state.band(i - 1);
            band.extremumValue[k++] = state.alpha * state.alpha / previous.extremumValue[previous.zeroCount() + 1];
        }
        for (Real v : b.values) band.extremumValue[k++] = v;
        for (int j = 1; j <= maxExtrema; ++j) band.extremumFreq[j] = 0;
    }
    initialBandFactors(state);
}

}  // namespace multiband::examples
