#pragma once
// The optimization of one item's characteristic function α·X(w)/Yr(w): X and
// Y in turn, one step a side, until no extremum frequency moves.

#include "common/approx/alternation.h"
#include "tabelor/model/table.h"

namespace tabelor {

/// The alternation as tabelor runs it: one step a side, settled when no move
/// exceeds the tolerance, a singular system or a root finding given up ending it.
approx::AlternationSettings optimizationSettings(const TableItem& item, Real tolerance);

/// Alternates until settled or a key waits (the key stays for the menu); the
/// item's polynomials and frequencies are updated in place. False when a step
/// gave up (the solver or the root finder's dialog set abortFlag).
bool optimizeItem(TableItem& item, Real tolerance);

}  // namespace tabelor
