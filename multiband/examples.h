#pragma once
// Example multiband specifications (for tests and benchmarks), set up in
// memory as the O dialog would leave them.

#include "multiband/state.h"

#include <vector>

namespace multiband::examples {

struct BandDesign {
    bool passBand;
    int zeros;
    Real upperEdge;                  ///< ignored for the last band (4 × the previous edge)
    std::vector<Real> values;        ///< extremumValue[k0..m+1]: without the tied first value of a later band
};

struct MultibandDesign {
    Real amin = 40, amax = 1;
    int originZeros = 0, originTransmissionZeros = 1;
    std::vector<BandDesign> bands;
};

/// The start values with the default answers: stopband to 0.2, passband to 1
/// with 3 zeros, stopband above with 2 zeros, one transmission zero at the origin.
MultibandDesign defaultBandpass();
/// Two passbands between three stopbands.
MultibandDesign dualPassband();
/// A stopband between two passbands, the last one reaching infinity.
MultibandDesign bandStop();
/// The band-stop with an attenuation zero at the origin: band 1's extrema then
/// start inside the band instead of at w = 0.
MultibandDesign bandStopWithOriginZero();

/// ε, α, the bands with their tied values, and the first approximation.
void applyDesign(MultibandState& state, const MultibandDesign& design);

}  // namespace multiband::examples
