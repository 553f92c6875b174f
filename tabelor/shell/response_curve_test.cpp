/*
 * Checks the path from a filter's polynomials to screen rows: the frequency of each column, the
 * value there, and the row it maps to, plus the text line saved for a point. A third-order
 * Butterworth serves as the filter because its values can be worked out by hand.
 */
#include "tabelor/shell/response_curve.h"

#include "common/poly/registers.h"
#include "tabelor/approx/response_values.h"
#include "testing/tabelor_tables.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace tabelor {
namespace {

TEST(CurveFile, OneLineHoldsWAndYInScientificForm) {
    // The sign takes the place of the leading blank, so both numbers keep the same width; the row
    // is not written.
    EXPECT_EQ(curveFileLine({0.1L, -200, 0}), " 1.00000000000000E-0001 -2.00000000000000E+0002");
}

TEST(ResponseCurve, TheGainAtATransmissionZeroIsDrawnAtTheBottom) {
    TableItem item = testing::butterworth3();
    item.polyP = poly({4, 0, 1});  // a zero at w = 2: −200 dB
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, graph.graphWMin, graph.graphWMax, graph.lossYMin, graph.lossYMax, true);
    EXPECT_EQ(mapY(axes, graph, gainValue(item, 2)), graph.plotBottom);
}

TEST(ResponseCurve, HasOnePointPerColumn) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 0.1L, 10, -60, 10, true);
    const std::vector<CurvePoint> points = responseCurve(2, testing::butterworth3(), Polynomial{}, columnFrequencies(axes, graph), axes, graph);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(graph.plotRight - graph.plotLeft + 1));
    // At w = 0.1 the squared magnitude is 1/(1 + w^6), and w^6 is 1e-6.
    EXPECT_REAL_NEAR(points.front().y, -10 * std::log10(1 + 1e-6L), 1e-12L);
    EXPECT_EQ(points.back().row, graph.plotBottom);  // −60 dB at w = 10
}

// Limits at the far ends of the real range overflow the polynomials: with the
// program's traps on, the curve must still come out, drawn at the borders.
TEST(ResponseCurve, FarOutLimitsAreDrawnAtTheBorderWithoutATrap) {
    const GraphSettings graph;
    const GraphAxes axes = graphAxes(graph, 1e-4000L, 1e4000L, -4, 4, true);
    // differentiateX works in place on the shared register regX, so the result is copied out
    // before other code can reuse it.
    regX = testing::butterworth3().polyE;
    differentiateX();
    const Polynomial derivative = regX;
    // From here an overflow outside the suspended section of responseCurve would kill the test: at
    // w = 1e4000 the cubic term alone reaches 1e12000.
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
    // The trap mask outlives the test, so it is cleared for whatever runs next in this process.
    fedisableexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace tabelor
