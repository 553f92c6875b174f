#pragma once
// The ladder as a SPICE netlist, so that a design can be simulated in ngspice,
// LTspice or Qucs-S.

#include "common/numeric/real.h"
#include "tabelor/shell/denormalize.h"

#include <string>
#include <vector>

namespace tabelor {

/// The netlist text of a ladder of the given order; frequencyScale (rad/s per
/// normalized unit) places the .ac sweep around the passband edge.
std::string spiceNetlist(const std::vector<LadderElement>& ladder, int order, Real frequencyScale);

/// false, after its "[*] Erro ao gravar" line, when it could not be saved.
bool writeSpiceNetlist(const std::string& path, const std::vector<LadderElement>& ladder, int order,
                       Real frequencyScale);

}  // namespace tabelor
