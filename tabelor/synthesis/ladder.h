#pragma once
// The doubly terminated LC ladder of a computed item: Z22 = g·(Ee+Fe)/(Eo+Fo)
// seen from the load, peeled off section by section from the load end.

#include "tabelor/model/table.h"

namespace tabelor {

/// The order in which the finite transmission zeros are created: by the fixed
/// rule (the highest first, the lowest in the middle of the ladder), or as the
/// user chooses at each step that is not a tank.
enum class ZeroOrder { automatic, asked };

struct LadderOptions {
    bool listDetails = false;  ///< list Z22 and every section as it is extracted
    ZeroOrder zeroOrder = ZeroOrder::automatic;
};

/// Fills rg, rl, ladderC[1..n] and ladderL[1..n] (section 1 next to rg). On
/// failure writes a "[*] " line, sets abortFlag and returns at once.
void synthesizeLadder(TableItem& item, const LadderOptions& options);

}  // namespace tabelor
