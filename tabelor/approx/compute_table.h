#pragma once
// The table computation behind keys C and U.

namespace tabelor {

/// Key C: computes items 1..count in order; marks the table computed when all succeed.
void computeTable();
/// Key U: asks for an item number and recomputes that item.
void recomputeItem();

}  // namespace tabelor
