#include "approx/compute_table.h"

// Placeholder until the computation lands.
namespace tabelor {
void computeTable() {}
void recomputeItem() {}
}  // namespace tabelor
