/*
 * Checks the axis mapping and the grid on plain numbers, without opening a graphics screen. The
 * plot rectangle comes from a default GraphSettings, and expected positions are taken from its
 * fields, so they follow a change of the defaults. Each grid test builds its axes with graphAxes
 * and passes the same limits to the line builder, since the two must agree.
 */
#include "tabelor/shell/response_graph_frame.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabelor {
namespace {

TEST(GraphLimits, InvalidLimitsSwitchOffLogScaleOrGrid) {
    struct Case {
        Real wMin, wMax, yMin, yMax;
        bool log, grid;
    };
    // The fourth case loses both flags: w max = -2 is not positive and also lies below w min.
    for (const Case& c : {Case{0.1L, 10, -4, 4, true, true}, Case{0, 10, -4, 4, false, true},
                          Case{-1, 10, -4, 4, false, true}, Case{0.1L, -2, -4, 4, false, false},
                          Case{0.1L, 10, 4, 4, true, false}, Case{10, 1, -4, 4, true, false}}) {
        bool log = true, grid = true;
        adjustGraphLimits(c.wMin, c.wMax, c.yMin, c.yMax, log, grid);
        EXPECT_EQ(log, c.log) << static_cast<double>(c.wMin) << " " << static_cast<double>(c.wMax);
        EXPECT_EQ(grid, c.grid) << static_cast<double>(c.wMin) << " " << static_cast<double>(c.wMax);
    }
    EXPECT_FALSE(graphLimitsDrawable(GraphSettings{}, 1, 1, -4, 4, false));
    EXPECT_FALSE(graphLimitsDrawable(GraphSettings{}, 1, 2, 3, 3, false));
    // Reversed limits stay drawable, as only a zero or unusable span is refused; they merely lose
    // the grid.
    EXPECT_TRUE(graphLimitsDrawable(GraphSettings{}, 2, 1, -4, 4, true));
}

TEST(GraphGrid, DefaultLogarithmicRangeHasItsDecadeLineAtOne) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 0.1L, 10, -4, 4, true);
    const std::vector<GridLine> lines = verticalGridLines(axes, 0.1L, 10);
    int decades = 0;
    for (const GridLine& line : lines) {
        if (line.decade) {
            ++decades;
            EXPECT_REAL_NEAR(line.value, 1, 1e-15L);
            // ln 1 = 0 lies halfway between ln 0.1 and ln 10, hence the middle column.
            EXPECT_EQ(line.position, (graph.plotLeft + graph.plotRight) / 2);
        } else if (line.value < 1) {
            EXPECT_REAL_NEAR(line.value * 10, std::round(line.value * 10), 1e-12L);  // multiples of 0.1
        } else {
            EXPECT_REAL_NEAR(line.value, std::round(line.value), 1e-12L);  // multiples of 1
        }
        EXPECT_GE(line.position, graph.plotLeft);
        EXPECT_LE(line.position, graph.plotRight);
    }
    EXPECT_EQ(decades, 1);
    // Eight lines from 0.2 to 0.9, the decade line at 1, then eight from 2 to 9.
    ASSERT_GE(lines.size(), 17u);
    EXPECT_REAL_NEAR(lines.front().value, 0.2L, 1e-15L);
}

TEST(GraphGrid, HorizontalLinesStepByAPowerOfTen) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 0.1L, 10, -4, 4, true);
    const std::vector<GridLine> lines = horizontalGridLines(axes, -4, 4);
    // The span 8 gives log10 = 0.903, less 0.5 rounds to 0, so the step is 1; the upper limit
    // itself gets no line.
    ASSERT_EQ(lines.size(), 8u);  // −4 .. 3
    EXPECT_EQ(lines.front().value, -4);
    EXPECT_EQ(lines.front().position, graph.plotBottom);
    EXPECT_EQ(lines.back().value, 3);
}

// The span is 18 orders of magnitude below the offset, where adding a step is badly rounded. A
// loop that failed to end would hang here before the size could be compared.
TEST(GraphGrid, AHugeOffsetDoesNotLoopForever) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 1e25L, 1e25L + 1e7L, -4, 4, false);
    EXPECT_LT(verticalGridLines(axes, 1e25L, 1e25L + 1e7L).size(), 100u);
}

TEST(GraphAxes, ColumnsSpanTheFrequencyLimits) {
    const GraphSettings graph;
    for (bool log : {false, true}) {
        const GraphAxes axes = graphAxes(graph, 0.1L, 10, -4, 4, log);
        // Going back from the edge columns must return the limits on both scales, which checks
        // columnFrequency as the inverse of the mapping.
        EXPECT_REAL_NEAR(columnFrequency(axes, graph.plotLeft), 0.1L, 1e-15L);
        EXPECT_REAL_NEAR(columnFrequency(axes, graph.plotRight), 10, 1e-14L);
        EXPECT_EQ(mapY(axes, graph, 4), graph.plotTop);
        EXPECT_EQ(mapY(axes, graph, -4), graph.plotBottom);
        // A value far above y max is held at the top row.
        EXPECT_EQ(mapY(axes, graph, 100), graph.plotTop);
    }
}

}  // namespace
}  // namespace tabelor
