#pragma once
// A ladder network analysed as a circuit: the product of its sections' chain
// matrices between the terminations, at s = jw.

#include "tabelor/synthesis/ladder_circuit.h"

namespace tabelor {

/// Pmax/Pload = |Vg/V2|²·rl/(4·rg) at w > 0 (chain_matrix.h); infinite or not
/// a number where w is a transmission zero of the network itself (an arm's
/// resonance hit exactly).
Real circuitPowerRatio(const LadderCircuit& network, Real w);

}  // namespace tabelor
