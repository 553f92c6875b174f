#pragma once
// Whether the 80-bit steps after the optimization kept their digits, so that
// the results of the described arithmetic stand; where they did not, the same
// steps are taken again on the wide real from the zeros of the design.

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

namespace tabelor {

/// The rule (measured over Butterworth to Cauer specifications against the
/// wide computation): the ladder's elements are positive and finite, and the
/// order is within what the coefficient form carries.
bool describedDigitsKept(const TableItem& item, const Parameters& params);

}  // namespace tabelor
