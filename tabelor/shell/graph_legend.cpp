/*
 * Builds, places and draws the legend of a graph. The capacity derived from the plot's height
 * limits the lines made from the table; the lines fix one box size, which is laid out in the four
 * corners; the box that hides the fewest curve pixels is chosen and the lines are drawn in it.
 * Boxes and curves share the same pixel coordinates, with both ends of a range included, and the
 * height formula has to match the line step used when drawing.
 */
#include "tabelor/shell/graph_legend.h"

#include "common/graphics/graphics.h"
#include "common/graphics/text.h"

#include <algorithm>

namespace tabelor {

namespace {

constexpr int lineHeight = 10;  // the 8×8 font and two rows between lines
constexpr int padding = 3;      // from the box's frame to its text, frame included
constexpr int inset = 3;        // from the plot's frame to the box
constexpr int background = 0;

// The last line needs no gap below it, hence the −2: two lines take 6 + 20 − 2 = 24 rows.
int boxHeight(int lines) { return 2 * padding + lines * lineHeight - 2; }

/// Curve pixels of one column inside the rows top..bottom.
int coveredRows(int from, int to, int top, int bottom) {
    // Clips the run to the box. From row 5 to 9 against rows 7..20 leaves 7..9, which is 3 rows; a
    // run wholly outside gives high < low, and max turns that into 0.
    const int low = std::max(std::min(from, to), top), high = std::min(std::max(from, to), bottom);
    return std::max(0, high - low + 1);
}

long coveredPixels(const PixelBox& box, const std::vector<std::vector<int>>& curveRows, const GraphSettings& g) {
    long count = 0;
    for (const std::vector<int>& rows : curveRows)
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int column = g.plotLeft + static_cast<int>(k);
            if (column < box.left || column > box.right) continue;
            // The run from the previous row is charged to this column, so steep stretches count in
            // full. The first column has no predecessor and counts its own row only. Where curves
            // overlap, the pixel counts once for each curve.
            count += coveredRows(rows[k > 0 ? k - 1 : k], rows[k], box.top, box.bottom);
        }
    return count;
}

}  // namespace

// With maxColor 3, items 1 to 4 get 3, 2, 1, 3. Colour 0, the background, is never given out.
// maxColor must be at least 1.
int curveColor(int item, int maxColor) { return maxColor - ((item - 1) % maxColor); }

int legendCapacity(const GraphSettings& g) {
    const int room = (g.plotBottom - g.plotTop) / 3;
    // boxHeight solved for the number of lines: room 156 gives (156 − 6 + 2)/10 = 15.
    return std::max(2, (room - 2 * padding + 2) / lineHeight);
}

std::vector<LegendLine> legendLines(const FilterTable& table, int maxColor, int capacity, int otherColor) {
    const int count = table.count;
    // One line is given up for the "mais" count: 4 items in 3 lines list 2 and then "mais 2".
    const int listed = count > capacity ? capacity - 1 : count;
    std::vector<LegendLine> lines;
    for (int i = 1; i <= listed; ++i)
        lines.push_back({std::to_string(i) + ": n=" + std::to_string(table.item(i).order), curveColor(i, maxColor)});
    if (listed < count) lines.push_back({"mais " + std::to_string(count - listed), otherColor});
    return lines;
}

std::array<PixelBox, 4> legendBoxes(const std::vector<LegendLine>& lines, const GraphSettings& g) {
    int textWidth = 0;
    for (const LegendLine& line : lines) textWidth = std::max(textWidth, graphics::textWidth(line.text));
    // The widest line sets the width, so all four boxes have the same size.
    const int width = textWidth + 2 * padding, height = boxHeight(static_cast<int>(lines.size()));
    const int left = g.plotLeft + inset, right = g.plotRight - inset;
    const int top = g.plotTop + inset, bottom = g.plotBottom - inset;
    return {{
        {right - width + 1, top, right, top + height - 1},
        {left, top, left + width - 1, top + height - 1},
        {right - width + 1, bottom - height + 1, right, bottom},
        {left, bottom - height + 1, left + width - 1, bottom},
    }};
}

PixelBox quietestBox(const std::array<PixelBox, 4>& boxes, const std::vector<std::vector<int>>& curveRows,
                     const GraphSettings& g) {
    const PixelBox* best = &boxes.front();
    long fewest = coveredPixels(*best, curveRows, g);
    for (const PixelBox& box : boxes) {
        const long covered = coveredPixels(box, curveRows, g);
        // Strictly less, so on a tie the earlier box stays and the order of preference decides.
        if (covered < fewest) {
            fewest = covered;
            best = &box;
        }
    }
    return *best;
}

void drawLegend(const std::vector<LegendLine>& lines, const PixelBox& box, const GraphSettings& g) {
    // The fill comes first because it would erase the frame and the text.
    graphics::setColor(background);
    graphics::fillRectangle(box.left, box.top, box.right, box.bottom);
    graphics::setColor(g.frameColor);
    graphics::rectangle(box.left, box.top, box.right, box.bottom);
    int y = box.top + padding;
    for (const LegendLine& line : lines) {
        graphics::setColor(line.color);
        graphics::outTextXY(box.left + padding, y, line.text);
        y += lineHeight;
    }
}

}  // namespace tabelor
