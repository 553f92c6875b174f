// The axis mapping and the grid of the response graphs.

#include "tabelor/shell/response_graph_frame.h"

#include "common/numeric/floating_point_traps.h"

#include <cmath>

namespace tabelor {

// Turns frequencies and values into plot columns and rows, on a linear or logarithmic w axis, and
// places grid lines at power-of-ten steps. adjustGraphLimits comes first, because graphAxes takes
// logarithms and divides by the spans without checking them. graphLimitsProblem builds those same
// axes to learn whether they are usable. No state is kept: the axes travel by value from graphAxes
// to the other functions.
Real nearest(Real x) { return std::round(x); }

// Flags are only switched off here, so a scale or grid the user has disabled stays disabled.
void adjustGraphLimits(Real wMin, Real wMax, Real yMin, Real yMax, bool& logScale, bool& grid) {
    if (wMin <= 0 || wMax <= 0) logScale = false;
    if (wMax <= wMin || yMax <= yMin) grid = false;
}

std::string graphLimitsProblem(const GraphSettings& graph, Real wMin, Real wMax, Real yMin, Real yMax, bool logScale) {
    FloatingPointTrapsSuspended quiet;  // the slopes of extreme limits overflow or vanish
    const bool noSpan = yMax - yMin == 0 || (logScale ? std::log(wMax) - std::log(wMin) == 0 : wMax - wMin == 0);
    if (noSpan) return "Limites do gráfico iguais";
    const GraphAxes a = graphAxes(graph, wMin, wMax, yMin, yMax, logScale);
    const Real uMax = logScale ? std::log(wMax) : wMax;
    // A span that overflows to infinity gives a slope of 0, and one too narrow an infinite slope.
    // The products at the upper limits are tested too, since they can overflow while the
    // coefficients are finite.
    bool mapped = a.ax != 0 && a.ay != 0;
    for (const Real term : {a.ax, a.bx, a.ay, a.by, a.ax * uMax, a.ay * yMax}) mapped = mapped && std::isfinite(term);
    if (!mapped) return "Limites do gráfico grandes ou pequenos demais";
    return {};
}

bool graphLimitsDrawable(const GraphSettings& graph, Real wMin, Real wMax, Real yMin, Real yMax, bool logScale) {
    return graphLimitsProblem(graph, wMin, wMax, yMin, yMax, logScale).empty();
}

// Needs non-zero spans, and positive w limits when logarithmic. For rows 10 to 410 and y from -4
// to 4, ay = 400 / -8 = -50 and by = 410 - 200 = 210, so y = 4 falls on row 10.
GraphAxes graphAxes(const GraphSettings& graph, Real wMin, Real wMax, Real yMin, Real yMax, bool logScale) {
    GraphAxes axes;
    axes.logScale = logScale;
    axes.ay = (graph.plotBottom - graph.plotTop) / (yMin - yMax);  // yMin at the bottom row, yMax at the top
    axes.by = graph.plotBottom - axes.ay * yMin;
    const Real uMin = logScale ? std::log(wMin) : wMin;
    const Real uMax = logScale ? std::log(wMax) : wMax;
    axes.ax = (graph.plotRight - graph.plotLeft) / (uMax - uMin);
    axes.bx = graph.plotLeft - axes.ax * uMin;
    return axes;
}

Real columnFrequency(const GraphAxes& axes, int column) {
    const Real u = (column - axes.bx) / axes.ax;
    return axes.logScale ? std::exp(u) : u;
}

int mapY(const GraphAxes& axes, const GraphSettings& graph, Real y) {
    // The clamp compares reals, because converting a row beyond the range of int would be
    // undefined.
    const Real row = axes.ay * y + axes.by;
    if (row > graph.plotBottom) return graph.plotBottom;
    if (row < graph.plotTop) return graph.plotTop;
    return static_cast<int>(nearest(row));
}

std::vector<GridLine> verticalGridLines(const GraphAxes& axes, Real wMin, Real wMax) {
    std::vector<GridLine> lines;
    Real d = axes.logScale && wMin < wMax - wMin ? wMin : wMax - wMin;
    // With 0.5 an exact 0.1 would give -1.5, which rounds away from zero to a step of 0.01;
    // 0.499999 keeps it at 0.1.
    d = std::pow(10.0L, nearest(std::log10(d) - 0.499999L));  // a power of ten
    for (Real t = nearest(wMin / d + 0.5L) * d; t < wMax;) {
        GridLine line;
        // Repeated additions leave t slightly off, so the tenth step is recognised by rounding.
        if (axes.logScale && nearest(t / d) == 10) {
            d = 10 * d;
            line.decade = true;
        }
        line.value = t;
        line.position = static_cast<int>(nearest(axes.ax * (axes.logScale ? std::log(t) : t) + axes.bx));
        lines.push_back(line);
        const Real next = t + d;
        if (next == t) break;  // a step below the resolution of t would never end
        t = next;
    }
    return lines;
}

std::vector<GridLine> horizontalGridLines(const GraphAxes& axes, Real yMin, Real yMax) {
    std::vector<GridLine> lines;
    const Real d = std::pow(10.0L, nearest(std::log10(yMax - yMin) - 0.5L));
    // A negative multiple at yMin gets a line (-4 + 0.5 rounds to -4), while a positive one is
    // skipped (1 + 0.5 rounds to 2).
    for (Real t = nearest(yMin / d + 0.5L) * d; t < yMax;) {
        lines.push_back({t, static_cast<int>(nearest(axes.ay * t + axes.by)), false});
        const Real next = t + d;
        if (next == t) break;
        t = next;
    }
    return lines;
}

}  // namespace tabelor
