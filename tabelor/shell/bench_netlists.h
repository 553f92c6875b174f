#pragma once
// Batch mode's netlists: beside a table file, one SPICE netlist per filter
// with a ladder, denormalized as the command line asked (FILE-N.cir, FILE the
// table file's name without its extension, N the filter's number).

#include "tabelor/model/state.h"

#include <string>

namespace tabelor {

/// "dir/f-3.cir" for the table file dir/f.txt and filter 3.
std::string netlistPathFor(const std::string& tableFile, int filter);

/// Writes the netlist of every computed filter with a ladder (each saved as
/// every file is, atomically), then the certificate's warning line of each
/// circuit that departs from K; false when one could not be written (its
/// line told why) or its elements leave the range of the reals.
bool writeBatchNetlists(const TabelorState& state, const std::string& tableFile);

}  // namespace tabelor
