#pragma once
// Keys X, H and T: the response graphs of every filter of the table.

#include "common/console/real.h"
#include "common/poly/polynomial.h"

#include <string>
#include <vector>

class TextFileWriter;

namespace tabelor {

struct GraphSettings;
struct TableItem;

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

// ---------------------------------------------------------------------------
// The pieces of a drawing, without the graphics layer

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
/// Whether the limits give a finite mapping (no zero span on either axis).
bool graphLimitsDrawable(Real wMin, Real wMax, Real yMin, Real yMax, bool logScale);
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

/// Kind 1: α·X(w)/Yr(w), |v| up to 1 as it is and beyond it 1 + log10|v|, with its sign.
Real characteristicValue(const TableItem& item, Real w);
/// Kind 2: 20·log10|P(jw)/E(jw)|, each squared magnitude at least 1E-20.
Real gainValue(const TableItem& item, Real w);
/// Kind 3: Re E′(jw)/E(jw), the group delay in seconds.
Real groupDelayValue(const Polynomial& e, const Polynomial& derivative, Real w);

/// One point of a curve: the column's frequency, the value and its row.
struct CurvePoint {
    Real w = 0, y = 0;
    int row = 0;
};
/// One line of the curve file: w and y in the 23-character scientific form.
std::string curveFileLine(const CurvePoint& point);
/// The frequencies of the columns plotLeft..plotRight (one drawing shares them).
std::vector<Real> columnFrequencies(const GraphAxes& axes, const GraphSettings& graph);
/// The points of one item at those frequencies (derivative: E′ for kind 3).
std::vector<CurvePoint> responseCurve(int kind, const TableItem& item, const Polynomial& derivative,
                                      const std::vector<Real>& frequencies, const GraphAxes& axes,
                                      const GraphSettings& graph);

}  // namespace tabelor
