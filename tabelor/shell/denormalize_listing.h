#pragma once
// The listing of an item's ladder after the denormalization dialog: the
// normalized values as the table has always listed them, or the circuit for
// the bench, section by section with each element's place, in engineering
// units, beside its standard value when asked, with its band edges and its
// certificate.

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/shell/denormalized_circuit.h"

#include <string>

namespace tabelor {

/// How a section's parts are joined: "C2 // L2", "(L2a + C2a) // (C2b // L2b)"
/// in a series arm (its parts in parallel), "C1 + L1" in a shunt branch (its
/// parts in series); + is in series, // in parallel.
std::string sectionStructure(const CircuitSection& section);

/// denormalized false: "[Rg]: ", "[Rl]: ", "[C1]: " ... in fixed notation,
/// as always. Otherwise the response and form, the edges, Rg, each section
/// and its elements, Rl, the certificate's line and, with standard values,
/// what the rounded circuit reaches.
void listDenormalizedCircuit(const TableItem& item, const Parameters& params, const DenormalizedCircuit& circuit,
                             bool denormalized);

}  // namespace tabelor
