#include "tabelor/approx/precision_check.h"

#include <cmath>

namespace tabelor {

namespace {

// Placeholder until measured.
constexpr int largestDescribedOrder = 40;

bool ladderElementsUsable(const TableItem& item) {
    for (int s = 1; s <= item.order; ++s) {
        for (const Real value : {item.ladderC[s], item.ladderL[s]}) {
            if (!std::isfinite(value) || value < 0) return false;
        }
    }
    return true;
}

}  // namespace

bool describedDigitsKept(const TableItem& item, const Parameters& params) {
    if (item.order > largestDescribedOrder) return false;
    return !params.realizeLadder || ladderElementsUsable(item);
}

}  // namespace tabelor
