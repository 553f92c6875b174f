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

/// The start bandpass with m passband and s upper stopband zeros and ±1
/// targets (the passband's ending with +1 for even m, −1 for odd m).
MultibandDesign bandpass(int m, int s, Real amin = 40, Real amax = 1);
/// A lowpass: passband to 1 with an attenuation zero at the origin and m more
/// zeros, a stopband above with s zeros.
MultibandDesign lowpass(int m, int s, Real amin = 40, Real amax = 1);
/// Two passbands between three stopbands, with m1 and m2 passband zeros and
/// s zeros in the middle stopband.
MultibandDesign dualPassband(int m1, int s, int m2);

/// A family of pseudo-random designs from a seed (reproducible): 2 to 5 bands
/// with 0 to 5 zeros each, edges 0.2 to 1.19 apart in hundredths, zeros at the
/// origin of the first band's kind, ±1 targets (±α² or ±1 at the edges that
/// tie two bands). Only those the O dialog would start are kept: X and Y
/// within the degrees, zeros at infinity that the last band's kind allows.
std::vector<MultibandDesign> randomFamily(unsigned seed, int tries);

/// ε, α, the bands with their tied values, and the first approximation.
void applyDesign(MultibandState& state, const MultibandDesign& design);

}  // namespace multiband::examples
