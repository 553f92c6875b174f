// The response graph command: drawing, the zoom and scroll keys, the
// parameters dialog and the curve file.

#include "tabelor/shell/response_graph.h"

#include "common/console/cancellable_dialog.h"
#include "common/console/file_saving.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/console/textfile.h"
#include "common/console/value_input.h"
#include "common/graphics/graphics.h"
#include "common/poly/registers.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/graph_legend.h"
#include "tabelor/shell/response_curve.h"
#include "tabelor/shell/response_graph_frame.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace tabelor {

namespace {

/// What one graph call works on: the graph settings, the limits of its kind by
/// reference (the settings keep them between graphs) and the curve file.
struct GraphSession {
    GraphSettings& graph;
    Real& wMin;
    Real& wMax;
    Real& yMin;
    Real& yMax;
    bool& logScale;
    std::unique_ptr<FileSave> curveFile;  ///< set by the dialog: the next drawing is saved
    std::string curveFileName;
};

const char* unitLabel(int kind) {
    switch (kind) {
        case 1: return "(*)";
        case 2: return "dB";
        default: return "seg";
    }
}

void drawGrid(const GraphAxes& axes, const GraphLimits& limits, const GraphSettings& g) {
    graphics::setLineStyle(graphics::LineStyle::dotted);
    graphics::setColor(g.gridColor);
    for (const GridLine& line : verticalGridLines(axes, limits.wMin, limits.wMax)) {
        if (line.decade) graphics::setColor(g.markColor);
        graphics::line(line.position, g.plotTop, line.position, g.plotBottom);
        graphics::setColor(g.gridColor);
    }
    for (const GridLine& line : horizontalGridLines(axes, limits.yMin, limits.yMax))
        graphics::line(g.plotLeft, line.position, g.plotRight, line.position);
    graphics::setLineStyle(graphics::LineStyle::solid);
}

/// The keys of the graph, told on the text screen when the picture only goes to PNG.
constexpr const char* graphKeys = "[Esc] volta, [+ - R A M K H P G], outra tecla: parâmetros";

GraphAxes drawGraphFrame(int kind, const GraphLimits& limits, const GraphSettings& g) {
    graphics::enterGraphicsMode(graphKeys);
    const GraphAxes axes = graphAxes(g, limits.wMin, limits.wMax, limits.yMin, limits.yMax, limits.logScale);
    if (g.graphGrid) drawGrid(axes, limits, g);
    graphics::setColor(g.frameColor);
    graphics::rectangle(g.plotLeft, g.plotTop, g.plotRight, g.plotBottom);
    graphics::outTextXY(0, g.plotTop, formatFixed(limits.yMax, 6, 2));
    graphics::outTextXY(0, g.plotBottom - 8, formatFixed(limits.yMin, 6, 2));
    graphics::outTextXY(g.plotLeft + 1, g.plotBottom + 2, formatFixed(limits.wMin, 8, 3));
    graphics::outTextXY(g.plotRight - 64, g.plotBottom + 2, formatFixed(limits.wMax, 8, 3));
    graphics::outTextXY(0, (g.plotBottom + g.plotTop) / 2 - 2, unitLabel(kind));
    graphics::outTextXY((g.plotRight + g.plotLeft) / 2 - 18, g.plotBottom + 2, "rad/s");
    return axes;
}

}  // namespace

bool drawResponseGraph(int kind, const GraphLimits& limits, FilterTable& t, const GraphSettings& g,
                       TextFileWriter* curveFile) {
    const GraphAxes axes = drawGraphFrame(kind, limits, g);
    const std::vector<Real> frequencies = columnFrequencies(axes, g);
    const int colors = graphics::maxColor();
    std::vector<std::vector<int>> curveRows;  // where the legend must not go
    for (int i = 1; i <= t.count; ++i) {
        t.current = static_cast<std::int16_t>(i);
        const TableItem& item = t.item(i);
        graphics::setColor(curveColor(i, colors));
        Polynomial derivative;
        if (kind == 3) {
            regX = item.polyE;
            differentiateX();
            derivative = regX;
        }
        const std::vector<CurvePoint> points = responseCurve(kind, item, derivative, frequencies, axes, g);
        std::vector<int>& rows = curveRows.emplace_back();
        for (std::size_t k = 0; k < points.size(); ++k) {
            rows.push_back(points[k].row);
            if (curveFile) {
                *curveFile << curveFileLine(points[k]);
                curveFile->endLine();
            }
            const int column = g.plotLeft + static_cast<int>(k);
            if (k > 0) graphics::line(column - 1, points[k - 1].row, column, points[k].row);
            if (keyPressed()) return false;  // the key is the next command
        }
        if (curveFile) curveFile->endLine();
        graphics::presentIfDue();
    }
    if (t.count > 0) {
        const std::vector<LegendLine> lines = legendLines(t, colors, legendCapacity(g), g.frameColor);
        drawLegend(lines, quietestBox(legendBoxes(lines, g), curveRows, g), g);
    }
    return true;
}

namespace {

bool isBlankName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// "Salvar curva? ([Cr] ou nome) [": a file that cannot be made is reported and
/// the name asked again, until one can be made or the answer is empty.
void askCurveFile(GraphSession& s) {
    for (;;) {
        highlightOut << "Salvar curva? ([Cr] ou nome) [";
        const std::string name = readLine();
        highlightOut << "]";
        // As at every "Salvar?" of the suite, an answer of blanks only is no name.
        if (isBlankName(name)) return;
        auto save = std::make_unique<FileSave>(name);
        if (!save->failed()) {
            s.curveFile = std::move(save);
            s.curveFileName = name;
            return;
        }
        reportSaveFailure(name, save->commit());
    }
}

/// Puts the curve file of the drawing in place; true when that failed (the
/// failure reported in text mode and the name asked again).
bool finishCurveFile(GraphSession& s) {
    const std::string failure = s.curveFile->commit();
    s.curveFile.reset();
    if (failure.empty()) return false;
    textMode80();
    reportSaveFailure(s.curveFileName, failure);
    // Esc there leaves the question only: the graph is drawn again.
    runCancellable([&] { askCurveFile(s); });
    return true;
}

/// A pair of limits, asked again (both) while problem refuses them.
void readLimitPair(const char* minPrompt, const char* maxPrompt, Real& low, Real& high,
                   const std::function<std::string(Real, Real)>& problem) {
    askUntilAccepted(
        [&] {
            promptReal(minPrompt, low);
            promptReal(maxPrompt, high);
        },
        [&] { return problem(low, high); });
}

void parametersDialog(GraphSession& s) {
    textMode80();
    highlightOut << "[Novos parâmetros]:";
    highlightOut.endLine();
    highlightOut.endLine();
    plainOut << "Escala logarítmica";
    askYesNo(s.logScale);
    plainOut << "Traçar grade";
    askYesNo(s.graph.graphGrid);
    // Limits the mapping cannot carry (no span, or a slope that overflows or
    // vanishes) are refused with the reason and asked again; other odd ones
    // only switch off the logarithmic scale or the grid when drawing.
    const bool log = s.logScale;
    const GraphSettings& g = s.graph;
    readLimitPair("w mínimo", "w máximo", s.wMin, s.wMax, [log, &g](Real low, Real high) {
        return graphLimitsProblem(g, low, high, 0, 1, log && low > 0 && high > 0);
    });
    readLimitPair("y mínimo", "y máximo", s.yMin, s.yMax,
                  [&g](Real low, Real high) { return graphLimitsProblem(g, 1, 2, low, high, false); });
    askCurveFile(s);
}

/// Whether a logarithmic w limit of ln value would still be a finite real.
bool fitsRange(Real logValue) { return logValue < std::log(LDBL_MAX); }

/// The zoom and scroll keys; false for a key that opens the dialog.
bool applyKey(int key, GraphSession& s) {
    Real& wMin = s.wMin;
    Real& wMax = s.wMax;
    Real& yMin = s.yMin;
    Real& yMax = s.yMax;
    const bool log = s.logScale;
    switch (key) {
        case '+': yMax = yMin + (yMax - yMin) / 2; break;
        case '-': yMax = yMin + 2 * (yMax - yMin); break;
        case 'R':
            if (!log) wMax = wMin + 2 * (wMax - wMin);
            else if (fitsRange(std::log(wMin) + 2 * std::log(wMax / wMin))) {
                const Real ratio = wMax / wMin;
                wMax = wMin * (ratio * ratio);  // the ratio squared first, then scaled
            }
            break;
        case 'A':
            if (log) wMax = wMin * std::sqrt(wMax / wMin);
            else wMax = wMin + (wMax - wMin) / 2;
            break;
        case 'M':
        case 'K': {
            const int sign = key == 'M' ? 1 : -1;
            if (log) {
                const Real r = power(wMax / wMin, 0.25L);
                if (sign > 0 && !fitsRange(std::log(wMax) + std::log(r))) break;
                wMin = sign > 0 ? wMin * r : wMin / r;
                wMax = sign > 0 ? wMax * r : wMax / r;
            } else {
                const Real d = (wMax - wMin) / 4;
                wMin += sign * d;
                wMax += sign * d;
            }
            break;
        }
        case 'H':
        case 'P': {
            const Real d = (yMax - yMin) / 4;
            yMin += key == 'H' ? d : -d;
            yMax += key == 'H' ? d : -d;
            break;
        }
        case 'G': s.graph.graphGrid = !s.graph.graphGrid; break;
        default: return false;
    }
    return true;
}

/// The session of a kind of graph: each kind has its own y limits in the settings.
GraphSession sessionOf(int kind, GraphSettings& g) {
    switch (kind) {
        case 1: return {g, g.graphWMin, g.graphWMax, g.charYMin, g.charYMax, g.graphLogScale, nullptr, {}};
        case 2: return {g, g.graphWMin, g.graphWMax, g.lossYMin, g.lossYMax, g.graphLogScale, nullptr, {}};
        default: return {g, g.graphWMin, g.graphWMax, g.delayYMin, g.delayYMax, g.graphLogScale, nullptr, {}};
    }
}

int readGraphKey() {
    int key = readKeyUpper();
    if (key == 0) key = readKeyUpper();  // an extended key counts as its scan code
    return key;
}

}  // namespace

void responseGraph(int kind, GraphSettings& graph, FilterTable& table) {
    GraphSession s = sessionOf(kind, graph);
    Real& wMin = s.wMin;
    Real& wMax = s.wMax;
    Real& yMin = s.yMin;
    Real& yMax = s.yMax;
    bool& logScale = s.logScale;
    for (;;) {
        adjustGraphLimits(wMin, wMax, yMin, yMax, logScale, graph.graphGrid);
        drawResponseGraph(kind, GraphLimits{wMin, wMax, yMin, yMax, logScale}, table, graph,
                          s.curveFile ? &s.curveFile->writer() : nullptr);
        // Saved once: the dialog asks again for the next file. A save that failed
        // is drawn again into the name given instead (none: drawn again only).
        if (s.curveFile && finishCurveFile(s)) continue;
        const int key = readGraphKey();
        if (key == keys::escape) {
            textMode80();
            return;
        }
        const Real before[4] = {wMin, wMax, yMin, yMax};
        if (!applyKey(key, s)) {
            // Esc in the dialog returns to the graph with the settings as they were.
            runCancellable([&] { parametersDialog(s); }, s.graph);
        } else if (!graphLimitsDrawable(graph, wMin, wMax, yMin, yMax, logScale && wMin > 0 && wMax > 0)) {
            // a zoom that would leave no span on an axis is not taken
            wMin = before[0], wMax = before[1], yMin = before[2], yMax = before[3];
        }
    }
}

}  // namespace tabelor
