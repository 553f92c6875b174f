#pragma once
// What the computing harnesses share: a table computed as batch mode computes
// it (nobody answering, no optimization without its limit) and written as its
// table file and its JSON, all in memory.

#include "tabelor/model/state.h"

namespace fuzzing {

/// A state as tabelor starts: its toolbox profile, default settings and parameters, an empty table.
tabelor::TabelorState& freshTabelorState();

/// Computes the table unattended, then writes its table file into the scratch
/// file and forms its JSON document; any end of the program is a crash.
void computeAndWrite(tabelor::TabelorState& state);

}  // namespace fuzzing
