#pragma once
// The ladder of an item analysed as a circuit: its chain matrix between the
// terminations rg and rl at s = jw. Section 1 stands next to rg; odd sections
// are shunt branches (C, with L in series when there is one), even sections
// series arms (L, with C in parallel when there is one).

#include "tabelor/model/table.h"

namespace tabelor {

/// Pmax/Pload = |Vg/V2|²·rl/(4·rg): 1 + |K(jw)|² for a lossless ladder that realizes K.
Real ladderPowerRatio(const TableItem& item, Real w);

}  // namespace tabelor
