#pragma once
// Denormalization of the ladder: the listing of one item scales it to an
// impedance level and a frequency, transforms it to a highpass, bandpass or
// bandstop on request, in the pi form or its tee dual, lists the elements in
// engineering units (beside their standard values, on request) and may save
// them (a SPICE netlist when the name ends in .cir or .sp).

#include "common/numeric/real.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/shell/denormalized_circuit.h"

#include <string>

namespace tabelor {

/// Scales of the listed elements (R by z, L by z/f, C by 1/(z·f), f a
/// frequency of the transformation) from 10^20 up would write values near 1
/// in the element file with more integer digits than the 19 an 80-bit real
/// carries; scales below 10^−decimals write them as zeros.
inline constexpr Real largestListedScale = 1e20L;

/// Why one scale of the elements cannot be listed with these decimals, or "".
std::string elementScaleProblem(Real scale, int decimals);

/// Why the settings cannot denormalize this item's ladder: a scale of R, L
/// or C out of elementScaleProblem's bounds, or circuitRangeProblem's
/// reason; "" when they can.
std::string denormalizationProblem(const TableItem& item, const DenormalizationSettings& settings, int decimals);

/// Why the circuit of these settings cannot be written at all: an element
/// that would not be a finite normal real; "" when it can.
std::string circuitRangeProblem(const TableItem& item, const DenormalizationSettings& settings);

/// Why a value of the dialog's standard series cannot be taken (0 takes none), or "".
std::string eSeriesProblem(int series);

/// The dialog, the listing and the save offer of one computed item (nothing
/// when realizeLadder is off); the answers stay in settings for the next item.
void denormalizeLadder(const TableItem& item, const Parameters& params, DenormalizationSettings& settings);

/// The element file: "RG ", "RL ", then "C1 ", "L2 "... and the values (with
/// standard values, the rounded one after the exact one); false, after its
/// "[*] Erro ao gravar" line, when it could not be saved.
bool writeElementFile(const std::string& path, const DenormalizedCircuit& circuit);

/// Whether a file name asks for a SPICE netlist (ends in .cir or .sp, any case).
bool isNetlistName(const std::string& path);

}  // namespace tabelor
