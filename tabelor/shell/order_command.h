#pragma once
// The least order for a stopband edge: key O asks Amax, Amin, ws and the
// approximation, answers with the order and the attenuation it reaches at ws,
// and offers to add that filter to the table with Amin raised to it, so that
// its stopband edge is exactly ws; `tabelor --order AMAX AMIN WS` writes the
// same for every approximation, one line each, or as JSON.

#include "tabelor/approx/filter_order.h"
#include "tabelor/model/state.h"

#include <iosfwd>

namespace tabelor {

/// Key O.
void orderCommand(TabelorState& state);

/// Every approximation with each placement of an even order's zeros: one
/// line each ("Cauer (par: px 0, py 2)  ordem 5; atenuaçäo em ws 43.2 dB;
/// px 1, py 1"), or the JSON document.
void writeOrders(Real amax, Real amin, Real stopbandEdge, bool json, std::ostream& out);

}  // namespace tabelor
