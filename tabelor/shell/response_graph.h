#pragma once
// Keys X, H and T: the response graphs of every filter of the table.

#include "common/console/real.h"

class TextFileWriter;

namespace tabelor {

/// kind 1: characteristic function, 2: gain in dB, 3: group delay.
void responseGraph(int kind, Real& wMin, Real& wMax, Real& yMin, Real& yMax, bool& logScale);

/// The limits of one drawing.
struct GraphLimits {
    Real wMin = 0, wMax = 0, yMin = 0, yMax = 0;
    bool logScale = false;
};

/// One drawing on the graphics layer: frame, grid, labels and every item's
/// curve, each curve also written to curveFile when given. Stops at once when a
/// key is waiting (false), leaving the key for the caller.
bool drawResponseGraph(int kind, const GraphLimits& limits, TextFileWriter* curveFile);

}  // namespace tabelor
