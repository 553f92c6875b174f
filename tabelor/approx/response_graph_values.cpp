// The three responses of a table item at one frequency, and the curve of an
// item over the plot's columns.

#include "tabelor/approx/response_graph.h"

#include "common/console/console.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

#include <cmath>

namespace tabelor {

namespace {

/// Stands for a value the arithmetic cannot give (a pole of the response hit
/// exactly): far beyond every plot, so that mapY clamps it to the border.
constexpr Real offScale = 1e30L;
/// The floor of the squared magnitudes of the gain: 10·log10(1E-20) = −200 dB.
constexpr Real magnitudeFloor = 1e-20L;
/// 10/ln 10: 10·log10 r = dBPerNeper · ln r.
constexpr Real dBPerNeper = 4.342944818L;

struct Complex {
    Real re = 0, im = 0;
};

/// p(jw) by Horner's rule in real form, without the multiplying constant.
Complex atImaginaryAxis(const Polynomial& p, Real w) {
    Complex v;
    for (int k = p.degree; k >= 0; --k) v = {p.a[k] - w * v.im, w * v.re};
    return v;
}

}  // namespace

Real characteristicValue(const TableItem& item, Real w) {
    const int n = item.order;
    Real x = 0, yr = 0;
    for (int k = n; k >= 0; --k) {
        x = x * w + item.polyX.a[k];
        yr = yr * w + item.polyY.a[n - k];  // Yr(w) = wⁿ·Y(1/w): Y's coefficients reversed
    }
    const Real numerator = item.alpha * item.polyX.cte * x;
    const Real denominator = item.polyY.cte * yr;
    if (denominator == 0) return numerator == 0 ? 0 : std::copysign(offScale, numerator);  // a transmission zero
    const Real v = numerator / denominator;
    const Real magnitude = std::fabs(v);
    const Real y = magnitude <= 1 ? magnitude : 1 + std::log10(magnitude);
    return std::copysign(y, v);
}

Real gainValue(const TableItem& item, Real w) {
    const Complex e = atImaginaryAxis(item.polyE, w);
    const Complex p = atImaginaryAxis(item.polyP, w);
    Real e2 = item.polyE.cte * item.polyE.cte * (e.re * e.re + e.im * e.im);
    if (e2 == 0) e2 = magnitudeFloor;
    Real r = item.polyP.cte * item.polyP.cte * (p.re * p.re + p.im * p.im) / e2;
    if (r == 0) r = magnitudeFloor;
    return dBPerNeper * std::log(r);
}

Real groupDelayValue(const Polynomial& e, const Polynomial& derivative, Real w) {
    const Complex v = atImaginaryAxis(e, w);
    const Complex d = atImaginaryAxis(derivative, w);
    const Real e2 = v.re * v.re + v.im * v.im;
    if (e2 == 0) return offScale;  // a pole on the jw axis
    return (d.re * v.re + d.im * v.im) / e2;
}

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
