#pragma once
// The frame of the response graphs without the graphics layer: the mapping of
// frequencies and values to the plot's columns and rows, and the grid lines.

#include "common/numeric/real.h"
#include "tabelor/model/state.h"

#include <string>
#include <vector>

namespace tabelor {

/// The integer nearest to x, halves away from zero (kept a real: no range limit).
Real nearest(Real x);

/// column = ax·u + bx with u = w or ln w; row = ay·y + by.
struct GraphAxes {
    Real ax = 0, bx = 0, ay = 0, by = 0;
    bool logScale = false;
};

/// Before every drawing: a limit at or below 0 switches the logarithmic scale
/// off; limits in the wrong order (or equal) switch the grid off.
void adjustGraphLimits(Real wMin, Real wMax, Real yMin, Real yMax, bool& logScale, bool& grid);
/// Why the limits give no finite mapping onto the plot rectangle: a zero span
/// on an axis, or a span so wide or so narrow that a slope overflows or
/// vanishes; "" when they give one.
std::string graphLimitsProblem(const GraphSettings& graph, Real wMin, Real wMax, Real yMin, Real yMax, bool logScale);
/// Whether graphLimitsProblem has nothing to say.
bool graphLimitsDrawable(const GraphSettings& graph, Real wMin, Real wMax, Real yMin, Real yMax, bool logScale);
GraphAxes graphAxes(const GraphSettings& graph, Real wMin, Real wMax, Real yMin, Real yMax, bool logScale);
/// The frequency of a plot column.
Real columnFrequency(const GraphAxes& axes, int column);
/// The row of a value, clamped to the plot rectangle.
int mapY(const GraphAxes& axes, const GraphSettings& graph, Real y);

struct GridLine {
    Real value = 0;     ///< the frequency or the y value of the line
    int position = 0;   ///< its column or row
    bool decade = false;  ///< a decade line of the logarithmic scale (markColor)
};
std::vector<GridLine> verticalGridLines(const GraphAxes& axes, Real wMin, Real wMax);
std::vector<GridLine> horizontalGridLines(const GraphAxes& axes, Real yMin, Real yMax);

}  // namespace tabelor
