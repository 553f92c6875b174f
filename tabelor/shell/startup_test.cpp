// The graphics set-up of the start-up: plot rectangle and colours per driver.

#include "tabelor/shell/startup.h"

#include "tabelor/model/state.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct DriverCase {
    const char* driver;
    int plotRight, plotBottom, frameColor, markColor, gridColor;
};

TEST(GraphicsSetUp, PlotRectangleAndColoursFollowTheDriver) {
    const DriverCase cases[] = {
        {"cga", 319, 189, 3, 1, 2},    // CGA in its 320×200 four-colour mode
        {"vga", 639, 469, 63, 62, 7},  // the best VGA mode, 640×480
    };
    for (const auto& c : cases) {
        setenv("FILTER_DRIVER", c.driver, 1);
        tabelor::GraphSettings graph;
        graph.plotLeft = graph.plotTop = -1;
        tabelor::setUpGraphics(graph);
        EXPECT_EQ(graph.plotLeft, 57) << c.driver;
        EXPECT_EQ(graph.plotTop, 0) << c.driver;
        EXPECT_EQ(graph.plotRight, c.plotRight) << c.driver;
        EXPECT_EQ(graph.plotBottom, c.plotBottom) << c.driver;
        EXPECT_EQ(graph.frameColor, c.frameColor) << c.driver;
        EXPECT_EQ(graph.markColor, c.markColor) << c.driver;
        EXPECT_EQ(graph.gridColor, c.gridColor) << c.driver;
    }
    unsetenv("FILTER_DRIVER");
}

}  // namespace
