#include "tabelor/shell/response_graph.h"

#include "common/console/textfile.h"
#include "common/graphics/graphics.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/response_graph_frame.h"
#include "testing/tabelor_tables.h"

#include "testing/real_near.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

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
        EXPECT_REAL_NEAR(std::stod(curves[c].front().substr(24)), 0, 1e-6);
        EXPECT_EQ(curves[c].back().substr(0, 23), " 1.00000000000000E+0001");
    }
}

// Limits the mapping cannot carry are refused with the reason and the pair is
// asked again; the valid pair typed next is drawn (0.1 to 10, −4 to 4).
TEST(ResponseGraphProgram, LimitsTheMappingCannotCarryAreAskedAgainWithTheReason) {
    struct Case {
        const char* name;
        const char* limits;  // w min, w max, y min, y max, with the refused pair typed first
        const char* pairPrompt;
        const char* reason;
    };
    const Case cases[] = {
        {"equal w limits", "1\n1\n0.1\n10\n-4\n4\n", "w mínimo", "Limites do gráfico iguais"},
        {"equal y limits", "0.1\n10\n4\n4\n-4\n4\n", "y máximo", "Limites do gráfico iguais"},
        // y from −1E+4932 to 1E+4932 ended with 205 (the span overflows); 0 to 1E-4940 likewise (the slope does)
        {"an overflowing y span", "0.1\n10\n-1e4932\n1e4932\n-4\n4\n", "y mínimo",
         "Limites do gráfico grandes ou pequenos demais"},
        {"a vanishing y span", "0.1\n10\n0\n1e-4940\n-4\n4\n", "y mínimo", "Limites do gráfico grandes ou pequenos demais"},
        {"an overflowing w span", "-1e4932\n1e4932\n0.1\n10\n-4\n4\n", "w máximo",
         "Limites do gráfico grandes ou pequenos demais"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeFile(dir.file("spec.txt"), "1 filtros\n n        Amax/min px/y fx/y\n 3    1.0000000000    1 -1\n"
                                        "     40.0000000000    1 -1\n");
        // X, then the dialog (scale and grid kept), no curve file; Esc leaves the graph and the program.
        const std::string keys = "Aspec.txt\nCXZ\n\n" + std::string(c.limits) + "\n\x1b\x1bS";
        const auto run = runProgram("tabelor", keys,
                                    RunOptions{{}, {{"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", dir.path()}}, dir.path()});
        EXPECT_EQ(run.exitStatus, 0) << c.name << run.output;
        auto count = [&](const std::string& text) {
            int n = 0;
            for (std::size_t at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1)) ++n;
            return n;
        };
        EXPECT_EQ(count(c.pairPrompt), 2) << c.name;
        EXPECT_EQ(count(std::string("* ") + c.reason), 1) << c.name;
        EXPECT_EQ(count("Overflow"), 0) << c.name;
    }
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
        state.graph.plotRight = graphics::maxX();
        state.graph.plotBottom = graphics::maxY() - 10;
    }
    void TearDown() override {
        graphics::leaveGraphicsMode();
        unsetenv("FILTER_GRAPHICS");
        unsetenv("FILTER_PNG_DIR");
    }
    /// Pixels of one colour in a column of the plot.
    int pixelsInColumn(int column, int color) const {
        int count = 0;
        for (int y = state.graph.plotTop + 1; y < state.graph.plotBottom; ++y) count += graphics::getPixel(column, y) == color;
        return count;
    }
    ScratchDir dir;
    TabelorState state = testing::twoFilterState();
};

TEST_F(HeadlessGraph, TheDecadeLineIsDrawnInTheMarkColour) {
    const GraphSettings& g = state.graph;
    ASSERT_TRUE(drawResponseGraph(2, GraphLimits{0.1L, 10, -60, 10, true}, state.table, g, nullptr));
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
        ASSERT_TRUE(drawResponseGraph(1, GraphLimits{0.1L, 10, -4, 4, true}, state.table, g, &file));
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
        responseGraph(1, state.graph, state.table);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
    // The w limits of the graph (0.1 to 10 at first, y from −4 to 4, logarithmic).
    Real& wMin = state.graph.graphWMin;
    Real& wMax = state.graph.graphWMax;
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
