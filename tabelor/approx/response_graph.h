#pragma once
// Keys X, H and T: the response graphs of every filter of the table.

#include "console/real.h"

namespace tabelor {

/// kind 1: characteristic function, 2: gain in dB, 3: group delay.
void responseGraph(int kind, Real& wMin, Real& wMax, Real& yMin, Real& yMax, bool& logScale);

}  // namespace tabelor
