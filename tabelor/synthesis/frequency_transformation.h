#pragma once
// The classical frequency transformations of a lowpass prototype, element by
// element, with the impedance level z:
//   lowpass   s → s/wc:               L → L·z/wc;  C → C/(z·wc)
//   highpass  s → wc/s:               L → C = 1/(z·L·wc);  C → L = z/(C·wc)
//   bandpass  s → (s² + w0²)/(B·s):   L → L·z/B in series with B/(z·L·w0²);
//                                     C → C/(z·B) in parallel with z·B/(C·w0²)
//   bandstop  s → B·s/(s² + w0²):     L → z·L·B/w0² in parallel with 1/(z·L·B);
//                                     C → z/(C·B) in series with C·B/(z·w0²)
// so that the network at w answers as the prototype at the frequency Ω the
// substitution gives, |Ω| = w/wc, wc/w, |w² − w0²|/(B·w), B·w/|w² − w0²|.
// The prototype's w = 1 goes to wc, or to the two edges B apart whose
// geometric mean is w0.

#include "common/numeric/real.h"
#include "tabelor/model/state.h"
#include "tabelor/synthesis/ladder_circuit.h"

#include <vector>

namespace tabelor {

struct FrequencyMapping {
    FilterResponse response = FilterResponse::lowpass;
    Real frequency = 1;  ///< rad/s: wc of lowpass and highpass, w0 of the bands
    Real bandwidth = 1;  ///< rad/s: B of the bands

    /// |Ω|: the prototype's frequency where the network at w > 0 answers.
    Real prototypeFrequency(Real w) const;
    /// The network's frequencies w > 0 (ascending) that answer as the
    /// prototype at omega > 0: one for lowpass and highpass, two for the bands.
    std::vector<Real> networkFrequencies(Real omega) const;
};

/// The network of single-element parts (the prototype or its dual) transformed
/// at impedance level z: each element becomes one element or a pair in its
/// place, the terminations z·rg and z·rl. Elements renamed by nameElements.
LadderCircuit transformedCircuit(const LadderCircuit& prototype, const FrequencyMapping& mapping, Real z);

}  // namespace tabelor
