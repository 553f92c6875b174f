#include "tabelor/approx/response_graph.h"

#include "common/console/textfile.h"
#include "common/graphics/graphics.h"
#include "tabelor/model/state.h"
#include "tabelor/testing/hand_built_table.h"

#include "common/testing/run_program.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tabelor {
namespace {

/// Order 1 with v = α·X.cte·X(w)/(Y.cte·Yr(w)) = w: X = w, Yr = 1.
TableItem identityCharacteristic() {
    TableItem item;
    item.order = 1;
    item.alpha = 2;
    item.polyX = testing::polynomial({0, 1}, 5);
    item.polyY = testing::polynomial({0, 1}, 10);
    return item;
}

TEST(ResponseValues, CharacteristicIsLinearUpToOneThenOnePerDecade) {
    const TableItem item = identityCharacteristic();
    struct Case {
        Real v, y;
    };
    for (const Case& c : {Case{10, 2}, Case{0.5L, 0.5L}, Case{-100, -3}, Case{1, 1}, Case{0, 0}, Case{-0.25L, -0.25L}})
        EXPECT_NEAR(characteristicValue(item, c.v), c.y, 1e-17L) << "v = " << static_cast<double>(c.v);
}

TEST(ResponseValues, CharacteristicAtAZeroOfYrIsOffTheScale) {
    TableItem item = identityCharacteristic();
    item.polyY = testing::polynomial({-1, 1});  // Yr(w) = 1 − w
    EXPECT_GT(characteristicValue(item, 1), 1000);
}

TEST(ResponseValues, GainOfButterworthAndAtATransmissionZero) {
    TableItem item = testing::butterworth3();
    // |H|² = 1/(1 + w⁶): −3.0103 dB at the edge, −60 dB a decade above; the
    // factor 10/ln 10 is written with 10 digits, hence the relative 1E-9
    EXPECT_NEAR(gainValue(item, 1), -10 * std::log10(2.0L), 3e-9L);
    EXPECT_NEAR(gainValue(item, 10), -10 * std::log10(1 + 1e6L), 6e-8L);
    item.polyP = testing::polynomial({4, 0, 1});  // a zero at w = 2
    EXPECT_NEAR(gainValue(item, 2), -200, 1e-6L);
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, graph.graphWMin, graph.graphWMax, graph.lossYMin, graph.lossYMax, true);
    EXPECT_EQ(mapY(axes, graph, gainValue(item, 2)), graph.plotBottom);
}

TEST(ResponseValues, GroupDelayOfButterworth) {
    const TableItem item = testing::butterworth3();
    const Polynomial derivative = testing::polynomial({2, 4, 3});
    // τ(w) = (2 + w² + 2w⁴)/(1 + w⁶) for E = s³ + 2s² + 2s + 1
    for (Real w : {0.0L, 0.5L, 1.0L, 3.0L})
        EXPECT_NEAR(groupDelayValue(item.polyE, derivative, w), (2 + w * w + 2 * w * w * w * w) / (1 + std::pow(w, 6)),
                    1e-15L);
}

TEST(GraphLimits, InvalidLimitsSwitchOffLogScaleOrGrid) {
    struct Case {
        Real wMin, wMax, yMin, yMax;
        bool log, grid;
    };
    for (const Case& c : {Case{0.1L, 10, -4, 4, true, true}, Case{0, 10, -4, 4, false, true},
                          Case{-1, 10, -4, 4, false, true}, Case{0.1L, -2, -4, 4, false, false},
                          Case{0.1L, 10, 4, 4, true, false}, Case{10, 1, -4, 4, true, false}}) {
        bool log = true, grid = true;
        adjustGraphLimits(c.wMin, c.wMax, c.yMin, c.yMax, log, grid);
        EXPECT_EQ(log, c.log) << static_cast<double>(c.wMin) << " " << static_cast<double>(c.wMax);
        EXPECT_EQ(grid, c.grid) << static_cast<double>(c.wMin) << " " << static_cast<double>(c.wMax);
    }
    EXPECT_FALSE(graphLimitsDrawable(1, 1, -4, 4, false));
    EXPECT_FALSE(graphLimitsDrawable(1, 2, 3, 3, false));
    EXPECT_TRUE(graphLimitsDrawable(2, 1, -4, 4, true));
}

TEST(GraphGrid, DefaultLogarithmicRangeHasItsDecadeLineAtOne) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 0.1L, 10, -4, 4, true);
    const std::vector<GridLine> lines = verticalGridLines(axes, 0.1L, 10);
    int decades = 0;
    for (const GridLine& line : lines) {
        if (line.decade) {
            ++decades;
            EXPECT_NEAR(line.value, 1, 1e-15L);
            EXPECT_EQ(line.position, (graph.plotLeft + graph.plotRight) / 2);
        } else if (line.value < 1) {
            EXPECT_NEAR(line.value * 10, std::round(line.value * 10), 1e-12L);  // multiples of 0.1
        } else {
            EXPECT_NEAR(line.value, std::round(line.value), 1e-12L);  // multiples of 1
        }
        EXPECT_GE(line.position, graph.plotLeft);
        EXPECT_LE(line.position, graph.plotRight);
    }
    EXPECT_EQ(decades, 1);
    ASSERT_GE(lines.size(), 17u);
    EXPECT_NEAR(lines.front().value, 0.2L, 1e-15L);
}

TEST(GraphGrid, HorizontalLinesStepByAPowerOfTen) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 0.1L, 10, -4, 4, true);
    const std::vector<GridLine> lines = horizontalGridLines(axes, -4, 4);
    ASSERT_EQ(lines.size(), 8u);  // −4 .. 3
    EXPECT_EQ(lines.front().value, -4);
    EXPECT_EQ(lines.front().position, graph.plotBottom);
    EXPECT_EQ(lines.back().value, 3);
}

TEST(GraphGrid, AHugeOffsetDoesNotLoopForever) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 1e25L, 1e25L + 1e7L, -4, 4, false);
    EXPECT_LT(verticalGridLines(axes, 1e25L, 1e25L + 1e7L).size(), 100u);
}

TEST(GraphAxes, ColumnsSpanTheFrequencyLimits) {
    const GraphSettings graph;
    for (bool log : {false, true}) {
        const GraphAxes axes = graphAxes(graph, 0.1L, 10, -4, 4, log);
        EXPECT_NEAR(columnFrequency(axes, graph.plotLeft), 0.1L, 1e-15L);
        EXPECT_NEAR(columnFrequency(axes, graph.plotRight), 10, 1e-14L);
        EXPECT_EQ(mapY(axes, graph, 4), graph.plotTop);
        EXPECT_EQ(mapY(axes, graph, -4), graph.plotBottom);
        EXPECT_EQ(mapY(axes, graph, 100), graph.plotTop);
    }
}

TEST(CurveFile, OneLineHoldsWAndYInScientificForm) {
    EXPECT_EQ(curveFileLine({0.1L, -200, 0}), " 1.00000000000000E-0001 -2.00000000000000E+0002");
}

TEST(ResponseCurve, HasOnePointPerColumn) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 0.1L, 10, -60, 10, true);
    const std::vector<CurvePoint> points = responseCurve(2, testing::butterworth3(), Polynomial{}, columnFrequencies(axes, graph), axes, graph);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(graph.plotRight - graph.plotLeft + 1));
    EXPECT_NEAR(points.front().y, -10 * std::log10(1 + 1e-6L), 1e-12L);
    EXPECT_EQ(points.back().row, graph.plotBottom);  // −60 dB at w = 10
}

// Limits at the far ends of the real range overflow the polynomials: with the
// program's traps on, the curve must still come out, drawn at the borders.
TEST(ResponseCurve, FarOutLimitsAreDrawnAtTheBorderWithoutATrap) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 1e-4000L, 1e4000L, -4, 4, true);
    regX = testing::butterworth3().polyE;
    differentiateX();
    const Polynomial derivative = regX;
    feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    for (int kind = 1; kind <= 3; ++kind) {
        const std::vector<CurvePoint> points =
            responseCurve(kind, testing::butterworth3(), derivative, columnFrequencies(axes, graph), axes, graph);
        for (const CurvePoint& p : points) {
            EXPECT_TRUE(std::isfinite(p.y)) << kind;
            EXPECT_GE(p.row, graph.plotTop);
            EXPECT_LE(p.row, graph.plotBottom);
        }
    }
    fedisableexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace tabelor

// ---------------------------------------------------------------------------
// Through the program: the curve file of a drawing, in PNG graphics mode


namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

TEST(ResponseGraphProgram, CurveFileHoldsOneLinePerColumnAndAnEmptyLinePerFilter) {
    ScratchDir dir;
    writeFile(dir.file("spec.txt"),
              "2 filtros\n n        Amax/min px/y fx/y\n 3    1.0000000000    1 -1\n     40.0000000000    1 -1\n"
              " 5    1.0000000000    1  1 -1\n     40.0000000000    1  1 -1\n");
    // H: the gain; Z opens the dialog: w from 0 (the scale turns linear), the
    // curve saved; then the next drawing is saved and Esc leaves.
    const std::string keys = "Aspec.txt\nCHZ\n\n0\n\n\n\ncurva.txt\n\x1b\x1bS";
    const auto run = runProgram("tabelor", keys,
                                RunOptions{{}, {{"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", dir.path()}}, dir.path()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    std::istringstream file(readFile(dir.file("curva.txt")));
    std::vector<std::vector<std::string>> curves(1);
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) curves.emplace_back();
        else curves.back().push_back(line);
    }
    ASSERT_EQ(curves.size(), 3u);  // two curves, each closed by an empty line
    EXPECT_TRUE(curves.back().empty());
    const GraphSettings graph;
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(curves[c].size(), static_cast<std::size_t>(graph.plotRight - graph.plotLeft + 1));
        for (const std::string& line : curves[c]) {
            ASSERT_EQ(line.size(), 47u) << line;
            EXPECT_EQ(line[23], ' ');
        }
        // linear from w = 0: the first column is w = 0, where the gain is 0 dB
        EXPECT_EQ(curves[c].front().substr(0, 23), " 0.00000000000000E+0000");
        EXPECT_NEAR(std::stod(curves[c].front().substr(24)), 0, 1e-6);
        EXPECT_EQ(curves[c].back().substr(0, 23), " 1.00000000000000E+0001");
    }
}

TEST(ResponseGraphProgram, LimitsWithoutSpanAreAskedAgain) {
    ScratchDir dir;
    writeFile(dir.file("spec.txt"), "1 filtros\n n        Amax/min px/y fx/y\n 3    1.0000000000    1 -1\n"
                                    "     40.0000000000    1 -1\n");
    // X, then the dialog: w from 1 to 1 (asked again: 0.1 to 10), y from 4 to 4
    // (asked again: -4 to 4), no curve file; Esc leaves the graph and the program.
    const std::string keys = "Aspec.txt\nCXZ\n\n1\n1\n0.1\n10\n4\n4\n-4\n4\n\n\x1b\x1bS";
    const auto run = runProgram("tabelor", keys,
                                RunOptions{{}, {{"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", dir.path()}}, dir.path()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    auto count = [&](const std::string& text) {
        int n = 0;
        for (std::size_t at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("w mínimo"), 2) << run.output;
    EXPECT_EQ(count("y máximo"), 2);
}

}  // namespace
}  // namespace tabelor

// ---------------------------------------------------------------------------
// On the graphics layer, headless


namespace tabelor {
namespace {

class HeadlessGraph : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FILTER_GRAPHICS", "png", 1);
        setenv("FILTER_PNG_DIR", dir.path().c_str(), 1);
        graphics::initGraph(graphics::vga, graphics::vgaMode640x480, "");
        testing::loadTwoFilterTable();
        state.graph.plotRight = graphics::maxX();
        state.graph.plotBottom = graphics::maxY() - 10;
    }
    void TearDown() override {
        graphics::leaveGraphicsMode();
        unsetenv("FILTER_GRAPHICS");
        unsetenv("FILTER_PNG_DIR");
    }
    /// Pixels of one colour in a column of the plot.
    static int pixelsInColumn(int column, int color) {
        int count = 0;
        for (int y = state.graph.plotTop + 1; y < state.graph.plotBottom; ++y) count += graphics::getPixel(column, y) == color;
        return count;
    }
    ScratchDir dir;
};

TEST_F(HeadlessGraph, TheDecadeLineIsDrawnInTheMarkColour) {
    const GraphSettings& g = state.graph;
    ASSERT_TRUE(drawResponseGraph(2, GraphLimits{0.1L, 10, -60, 10, true}, nullptr));
    const int mark = g.markColor % 16, grid = g.gridColor % 16;  // 62 shows as 14 with 16 colours
    const GraphAxes axes = graphAxes(g, 0.1L, 10, -60, 10, true);
    for (const GridLine& line : verticalGridLines(axes, 0.1L, 10)) {
        if (line.position >= g.plotRight) continue;  // a line on the frame
        const int dotted = (g.plotBottom - g.plotTop) / 4;  // at least every other pixel, less the curves
        EXPECT_GT(pixelsInColumn(line.position, line.decade ? mark : grid), dotted) << static_cast<double>(line.value);
    }
    EXPECT_EQ(graphics::getPixel(g.plotLeft, g.plotTop), g.frameColor % 16);
}

TEST_F(HeadlessGraph, TheCurveFileGetsEveryColumnOfEveryItem) {
    const GraphSettings& g = state.graph;
    {
        TextFileWriter file(dir.file("curve.txt"));
        ASSERT_TRUE(drawResponseGraph(1, GraphLimits{0.1L, 10, -4, 4, true}, &file));
        file.close();
    }
    const std::string text = readFile(dir.file("curve.txt"));
    const std::size_t columns = static_cast<std::size_t>(g.plotRight - g.plotLeft + 1);
    EXPECT_EQ(text.size(), 2 * (columns * 48 + 1));  // 47 characters and a line end per column, an empty line per item
    EXPECT_EQ(text.substr(0, 24), " 1.00000000000000E-0001 ");
}

}  // namespace
}  // namespace tabelor

// ---------------------------------------------------------------------------
// The keys and the dialog, in-process on a scripted console


#include "common/console/scripted_console.h"

#include <filesystem>

namespace tabelor {
namespace {

class ScriptedGraph : public HeadlessGraph {
protected:
    /// responseGraph of kind 1 on the given limits, driven by keys (ending with Esc).
    void run(const std::string& keys) {
        ScriptedConsole console(keys);
        responseGraph(1, wMin, wMax, yMin, yMax, logScale);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
    Real wMin = 0.1L, wMax = 10, yMin = -4, yMax = 4;
    bool logScale = true;
};

TEST_F(ScriptedGraph, RSquaresTheRatioBeforeScalingByWMin) {
    // 0.3 and 3: wMin·(q·q) and (wMin·q)·q differ in the last bit
    wMin = 0.3L;
    wMax = 3;
    const Real ratio = wMax / wMin;
    const Real expected = wMin * (ratio * ratio);
    ASSERT_NE(expected, wMin * ratio * ratio);
    run("R\x1b");
    EXPECT_EQ(wMax, expected);
    EXPECT_EQ(wMin, 0.3L);
}

TEST_F(ScriptedGraph, ABlankCurveFileNameSavesNothing) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // Z opens the dialog: six Enters keep the settings, blanks answer "Salvar curva?"
    run("Z\r\r\r\r\r\r  \r\x1b");
    std::filesystem::current_path(before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()) / "  "));
}

}  // namespace
}  // namespace tabelor
