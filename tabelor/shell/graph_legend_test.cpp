/*
 * Tests the legend from its parts up to the finished picture. Small tables check the texts and
 * colours of the lines, the default and a smaller plot check capacity and box size, and synthetic
 * curves steer the choice of corner. The last test runs the whole program on the bundled example,
 * reads the PNG it saves and searches it for each legend line by comparing glyph pixels, so it
 * also covers drawing and the palette.
 */
#include "tabelor/shell/graph_legend.h"

#include "common/graphics/framebuffer.h"
#include "common/graphics/png_file.h"
#include "common/graphics/text.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <optional>

namespace tabelor {
namespace {

// Items count from 1, so the vector has one extra element and element 0 stays at its defaults.
FilterTable tableOfOrders(std::vector<int> orders) {
    FilterTable table;
    table.capacity = static_cast<std::int16_t>(orders.size());
    table.count = table.capacity;
    table.items.assign(orders.size() + 1, TableItem{});
    for (std::size_t i = 0; i < orders.size(); ++i) table.items[i + 1].order = static_cast<std::int16_t>(orders[i]);
    return table;
}

// ---------------------------------------------------------------------------
// The lines

TEST(GraphLegend, ListsNumberAndOrderInTheCurvesColourAndCountsWhatDoesNotFit) {
    struct Case {
        const char* what;
        std::vector<int> orders;
        int maxColor, capacity;
        std::vector<std::pair<std::string, int>> lines;  ///< text, colour
    };
    // Outside both palettes used below (15 and 3), so the colour of the "mais" line cannot be
    // mistaken for a curve's.
    constexpr int other = 63;
    const Case cases[] = {
        {"each filter in its colour, the palette from the top", {5, 7, 3}, 15, 15,
         {{"1: n=5", 15}, {"2: n=7", 14}, {"3: n=3", 13}}},
        {"colours repeat as the palette does; the numbers tell them apart", {5, 6, 7, 8, 9}, 3, 15,
         {{"1: n=5", 3}, {"2: n=6", 2}, {"3: n=7", 1}, {"4: n=8", 3}, {"5: n=9", 2}}},
        {"exactly full: every filter, no count", {1, 2, 3}, 15, 3, {{"1: n=1", 15}, {"2: n=2", 14}, {"3: n=3", 13}}},
        {"one more than fits: the last line counts the rest", {1, 2, 3, 4}, 15, 3,
         {{"1: n=1", 15}, {"2: n=2", 14}, {"mais 2", other}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LegendLine> lines = legendLines(tableOfOrders(c.orders), c.maxColor, c.capacity, other);
        // Stops the test on a wrong length, since the loop indexes both vectors by the length of
        // one.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i].first);
            EXPECT_EQ(lines[i].color, c.lines[i].second);
        }
    }
}

TEST(GraphLegend, OneColumnTakesAtMostAThirdOfThePlot) {
    GraphSettings vga;  // 640×480: plot rows 0..469
    // 469/3 = 156 rows of room, and (156 − 6 + 2)/10 = 15 lines.
    EXPECT_EQ(legendCapacity(vga), 15);
    GraphSettings cga;
    cga.plotRight = 319;
    cga.plotBottom = 189;
    // 189/3 = 63 rows of room, and (63 − 6 + 2)/10 = 5 lines.
    EXPECT_EQ(legendCapacity(cga), 5);
    // A full legend is the limiting case: 15 lines take 6 + 150 − 2 = 154 rows, within the 156
    // allowed.
    const std::vector<LegendLine> lines(legendCapacity(vga), LegendLine{"99: n=40", 1});
    const PixelBox box = legendBoxes(lines, vga)[0];
    EXPECT_LE(box.bottom - box.top + 1, (vga.plotBottom - vga.plotTop) / 3);
    // The 6 is the padding of 3 pixels on each side of the text.
    EXPECT_EQ(box.right - box.left + 1, graphics::textWidth("99: n=40") + 6);
}

// ---------------------------------------------------------------------------
// The corner

TEST(GraphLegend, GoesToTheFirstCornerThatHidesFewestCurvePixels) {
    // The default plot. Several cases end in a tie between corners, so they check the order of
    // preference as well as the pixel count.
    const GraphSettings g;
    const int columns = g.plotRight - g.plotLeft + 1;
    const std::vector<LegendLine> lines = {{"1: n=5", 15}, {"2: n=7", 14}};
    const std::array<PixelBox, 4> boxes = legendBoxes(lines, g);
    const PixelBox& topRight = boxes[0];
    const PixelBox& topLeft = boxes[1];
    const PixelBox& bottomRight = boxes[2];
    // A curve that stays on one row in every column. On a frame row it misses all boxes, which
    // start a few pixels inside.
    auto flat = [&](int row) { return std::vector<int>(columns, row); };
    // a curve that rises from the bottom on the left to the top on the right
    std::vector<int> rising(columns);
    // Column 0 lies on plotBottom and the last on plotTop, so the curve crosses the bottom left
    // and top right boxes. The other two corners tie at zero, and the top left comes first.
    for (int k = 0; k < columns; ++k) rising[k] = g.plotBottom - (g.plotBottom - g.plotTop) * k / (columns - 1);
    // falls at mid-plot from the top row to the bottom row: covers both top corners' rows on its side
    std::vector<int> leftHigh(columns, g.plotBottom), step(columns, g.plotTop);
    // Eight rows below the frame lies inside the top left box; the right half stays on the bottom
    // frame row, below the bottom right box.
    for (int k = 0; k < columns / 2; ++k) leftHigh[k] = g.plotTop + 8;
    // The mirror case: the left half hides nothing on the top frame row, and the right half runs
    // through the top right box. With both curves only the bottom corners are free, and the right
    // one is preferred.
    for (int k = columns / 2; k < columns; ++k) step[k] = topRight.top + 5;
    struct Case {
        const char* what;
        std::vector<std::vector<int>> curves;
        const PixelBox* expected;
    };
    const Case cases[] = {
        {"no curve: the top right", {}, &topRight},
        {"curves clamped to the frame hide nothing", {flat(g.plotTop), flat(g.plotBottom)}, &topRight},
        {"a curve through the top rows: a bottom corner", {flat(topRight.top + 4)}, &bottomRight},
        {"rising to the right: the top left", {rising}, &topLeft},
        {"high on the left, then through the top right: the bottom right", {leftHigh, step}, &bottomRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelBox box = quietestBox(boxes, c.curves, g);
        // All four boxes have the same size, so left and top are enough to identify the corner.
        EXPECT_EQ(box.left, c.expected->left);
        EXPECT_EQ(box.top, c.expected->top);
    }
}

// ---------------------------------------------------------------------------
// In the picture: the bundled example's H graph, as the program saves it

/// Where a text of the 8×8 font in one colour is drawn in the picture: every
/// pixel of its glyphs in that colour and every other pixel of its cells not.
std::optional<std::pair<int, int>> findText(const graphics::Framebuffer& picture, const std::string& text, int color) {
    const int width = graphics::textWidth(text);
    // The text is drawn once into a picture of its own size, as the pattern to compare with.
    graphics::Framebuffer glyphs(width, 8);
    graphics::drawText(glyphs, 0, 0, text, graphics::HorizontalJustify::left, graphics::VerticalJustify::top, 1);
    // Scans row by row and returns the topmost match, leftmost within its row. The bounds keep the
    // whole cell inside the picture, and a text wider than the picture gives nullopt.
    for (int y = 0; y + 8 <= picture.height(); ++y)
        for (int x = 0; x + width <= picture.width(); ++x) {
            bool same = true;
            for (int dy = 0; dy < 8 && same; ++dy)
                for (int dx = 0; dx < width && same; ++dx)
                    same = (picture.pixel(x + dx, y + dy) == color) == (glyphs.pixel(dx, dy) == 1);
            if (same) return std::pair{x, y};
        }
    return std::nullopt;
}

TEST(GraphLegendProgram, TheBundledExamplesGainGraphNamesEveryFilterInItsColour) {
    using testing_support::RunOptions;
    // Input and picture share one scratch directory, which is also the working directory, so the
    // keys can name the file without a path.
    testing_support::ScratchDir dir;
    testing_support::writeFile(dir.file("ex.txt"),
                               testing_support::readFile(FILTER_SOURCE_DIR "/examples/butterworth_a_cauer.txt"));
    RunOptions options;
    options.env = {{"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", dir.path()}};
    options.workingDirectory = dir.path();
    // The keys a user would type, fed as input. The last escape ends before S because S is not a
    // hexadecimal digit; a letter from A to F there would be read as part of the escape.
    const auto run = testing_support::runProgram("tabelor", "Aex.txt\rCH\x1b\x1bS", options);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::optional<graphics::PngPicture> png = graphics::readPng(dir.file("0001.png"));
    // Checked before the picture is used, because dereferencing an empty optional is undefined.
    ASSERT_TRUE(png.has_value());
    const graphics::Framebuffer& picture = png->picture;
    const GraphSettings g;  // the VGA mode's plot: 16 colours
    // The orders expected for the example's six filters; a change to the example file has to be
    // followed here.
    const int orders[] = {5, 5, 5, 7, 5, 7};
    std::optional<std::pair<int, int>> first;
    for (int i = 1; i <= 6; ++i) {
        const std::string text = std::to_string(i) + ": n=" + std::to_string(orders[i - 1]);
        // With 15 as the top colour, the six lines are searched in colours 15 down to 10.
        const auto at = findText(picture, text, curveColor(i, 15));
        ASSERT_TRUE(at.has_value()) << text;
        // The first line found fixes the column and top row from which the other five positions
        // are measured.
        if (!first) first = at;
        EXPECT_EQ(at->first, first->first) << text;            // one column
        EXPECT_EQ(at->second, first->second + 10 * (i - 1)) << text;  // one under the other
    }
    // Each filter's stopband is far below 0 dB at the right edge: the top right
    // corner is free, and the legend is there, inside the plot's frame.
    EXPECT_GT(first->first, (g.plotLeft + g.plotRight) / 2);
    EXPECT_GT(first->second, g.plotTop);
    // 60 is six lines of 10 rows, so the whole legend has to end in the upper half of the plot.
    EXPECT_LT(first->second + 60, (g.plotTop + g.plotBottom) / 2);
    // The plot's corner must still show the frame colour, so the legend has not painted over it.
    // The remainder brings the colour into the picture's 16.
    EXPECT_EQ(picture.pixel(g.plotRight, g.plotTop), g.frameColor % 16);
}

}  // namespace
}  // namespace tabelor
