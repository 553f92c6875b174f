#include "tabelor/shell/response_curve.h"

#include "common/console/number_text.h"
#include "common/numeric/floating_point_traps.h"
#include "tabelor/approx/response_values.h"

#include <cmath>

namespace tabelor {

std::string curveFileLine(const CurvePoint& point) {
    return formatScientific(point.w) + " " + formatScientific(point.y);
}

std::vector<Real> columnFrequencies(const GraphAxes& axes, const GraphSettings& graph) {
    std::vector<Real> frequencies;
    for (int c = graph.plotLeft; c <= graph.plotRight; ++c) frequencies.push_back(columnFrequency(axes, c));
    return frequencies;
}

std::vector<CurvePoint> responseCurve(int kind, const TableItem& item, const Polynomial& derivative,
                                      const std::vector<Real>& frequencies, const GraphAxes& axes,
                                      const GraphSettings& graph) {
    std::vector<CurvePoint> points;
    points.reserve(frequencies.size());
    // Limits far out (w up to 1E+4000, say) take the polynomials beyond the real
    // range: the values are computed without traps and what overflowed is drawn
    // at the border, as a pole hit exactly is.
    FloatingPointTrapsSuspended noTraps;
    for (Real w : frequencies) {
        CurvePoint point;
        point.w = w;
        switch (kind) {
            case 1: point.y = characteristicValue(item, w); break;
            case 2: point.y = gainValue(item, w); break;
            default: point.y = groupDelayValue(item.polyE, derivative, w); break;
        }
        if (!std::isfinite(point.y)) point.y = std::isnan(point.y) ? offScale : std::copysign(offScale, point.y);
        point.row = mapY(axes, graph, point.y);
        points.push_back(point);
    }
    return points;
}

}  // namespace tabelor
