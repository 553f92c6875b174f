#pragma once
// The curve of a table item over the columns of a response graph, and its line
// in the curve file.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/shell/response_graph_frame.h"

#include <string>
#include <vector>

namespace tabelor {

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
