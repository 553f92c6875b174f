#pragma once
// The table computation behind keys C and U: for each item, in a fixed order,
// the optimization of X(w) and Y(w), F(s) and P(s), E(s) and the poles, the
// transmission zeros, the ladder and the lattices.

#include "tabelor/model/table.h"
#include "tabelor/synthesis/ladder.h"

namespace tabelor {

/// Computes one item (state.table.current is its number). On return abortFlag is
/// true when the optimization did not finish; otherwise the item holds a complete
/// result (a realization that failed is left empty). The ladder takes its zeros
/// in zeroOrder.
void computeItem(TableItem& item, ZeroOrder zeroOrder = ZeroOrder::automatic);
/// Key C: computes items 1..count in order; marks the table computed when all succeed.
void computeTable();
/// Key U: asks for an item number and recomputes that item, the ladder asking for
/// the zero of each step.
void recomputeItem();

}  // namespace tabelor
