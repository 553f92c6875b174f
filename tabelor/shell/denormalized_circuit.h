#pragma once
// The ladder of an item as the bench gets it: transformed to the response the
// denormalization asks for, in the pi form or its tee dual, scaled to its
// impedance, with its band edges and, on request, its values rounded to a
// standard series. The listing, the element file, the netlist, the JSON and
// batch mode all take it from here.

#include "common/numeric/real.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/synthesis/frequency_transformation.h"
#include "tabelor/synthesis/ladder_circuit.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tabelor {

struct DenormalizedCircuit {
    FrequencyMapping mapping;  ///< rad/s
    bool hertz = false;        ///< the dialog's units (the circuit's values are in H, F and Ω either way)
    Real impedance = 1;
    bool seriesFirst = false;
    int eSeries = 0;           ///< 0: not rounded
    LadderCircuit exact;
    std::optional<LadderCircuit> rounded;  ///< with eSeries
    /// rad/s, ascending: where the loss is Amax (one edge, or the two around
    /// a band) and where it reaches Amin; the latter empty without a stopband edge.
    std::vector<Real> passbandEdges, stopbandEdges;
    std::optional<Real> stopbandEdge;  ///< the prototype's ws over its passband edge
};

/// The circuit of a computed item with a realized ladder; settings with
/// denormalize false give the normalized pi ladder (lowpass, 1 Ω, 1 rad/s).
DenormalizedCircuit denormalizedCircuit(const TableItem& item, const Parameters& params,
                                        const DenormalizationSettings& settings);

/// The frequency factor of the lowpass as the dialog has always used it:
/// frequencyFactor·2·π in Hz, frequencyFactor otherwise, 1 without denormalization.
Real frequencyScale(const DenormalizationSettings& settings);

/// The mapping the settings ask for, in rad/s.
FrequencyMapping settingsMapping(const DenormalizationSettings& settings);

/// A frequency in rad/s in the dialog's units: "10.7 MHz" or "67.23 Mrad/s".
std::string frequencyText(Real radiansPerSecond, bool hertz);

/// "passa-baixas", "passa-altas", "passa-faixa", "rejeita-faixa".
std::string_view responseName(FilterResponse response);

}  // namespace tabelor
