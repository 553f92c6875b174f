#pragma once
// Keys X, H and T: the response graphs of every filter of the table.

#include "common/numeric/real.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

class TextFileWriter;

namespace tabelor {

/// kind 1: characteristic function, 2: gain in dB, 3: group delay. The limits
/// are those of graph for the kind (the w limits and the scale are shared), and
/// the user's changes stay there; table.current walks the items as they are drawn.
void responseGraph(int kind, GraphSettings& graph, FilterTable& table);

/// The limits of one drawing.
struct GraphLimits {
    Real wMin = 0, wMax = 0, yMin = 0, yMax = 0;
    bool logScale = false;
};

/// One drawing on the graphics layer: frame, grid, labels, every item's curve
/// (each also written to curveFile when given) and the legend. Stops at once
/// when a key is waiting (false), leaving the key for the caller; a drawing
/// stopped has no legend.
bool drawResponseGraph(int kind, const GraphLimits& limits, FilterTable& table, const GraphSettings& graph,
                       TextFileWriter* curveFile);

}  // namespace tabelor
