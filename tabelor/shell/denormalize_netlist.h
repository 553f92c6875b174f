#pragma once
// The ladder as a SPICE netlist, so that a design can be simulated in ngspice,
// LTspice or Qucs-S.

#include "tabelor/shell/denormalized_circuit.h"

#include <string>

namespace tabelor {

/// The netlist text of a circuit of a filter of the given order: with
/// standard values, the rounded L and C with the exact ones as comments. Its
/// .ac sweep covers the passband and the stopband edges finely enough to show
/// them (200 points a decade, more for a narrow band).
std::string spiceNetlist(const DenormalizedCircuit& circuit, int order);

/// false, after its "[*] Erro ao gravar" line, when it could not be saved.
bool writeSpiceNetlist(const std::string& path, const DenormalizedCircuit& circuit, int order);

}  // namespace tabelor
