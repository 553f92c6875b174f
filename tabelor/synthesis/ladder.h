#pragma once
// The doubly terminated LC ladder of a computed item: Z22 = g·(Ee+Fe)/(Eo+Fo)
// seen from the load, peeled off section by section from the load end.

#include "tabelor/model/table.h"

namespace tabelor {

/// Fills rg, rl, ladderC[1..n] and ladderL[1..n] (section 1 next to rg). On
/// failure writes a "[*] " line, sets abortFlag and returns at once.
void synthesizeLadder(TableItem& item);

}  // namespace tabelor
