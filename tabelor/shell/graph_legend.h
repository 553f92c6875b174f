#pragma once
// The legend of the response graphs: each filter's number and order ("1: n=5")
// in the colour of its curve, in the corner of the plot where it hides the
// fewest pixels of the curves.

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

#include <array>
#include <string>
#include <vector>

namespace tabelor {

/// The colour of item i (from 1) in a graph: the palette from its top down,
/// repeated when there are more items than colours (the numbers tell them apart).
int curveColor(int item, int maxColor);

struct LegendLine {
    std::string text;
    int color = 0;
};

/// The lines one column of the legend holds: its box takes at most a third of
/// the plot's height (and always room for a filter and the "mais" line).
int legendCapacity(const GraphSettings& graph);

/// "1: n=5" for every item in its colour; when the table has more items than
/// capacity lines, the first capacity − 1 items and then "mais N" (the N items
/// not listed) in otherColor.
std::vector<LegendLine> legendLines(const FilterTable& table, int maxColor, int capacity, int otherColor);

/// A rectangle of pixels, both corners included.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The legend's box in each corner of the plot, a few pixels inside the frame
/// (so curves clamped to the frame stay visible), in the order of preference:
/// top right, top left, bottom right, bottom left.
std::array<PixelBox, 4> legendBoxes(const std::vector<LegendLine>& lines, const GraphSettings& graph);

/// The first of the boxes that covers the fewest curve pixels. Each curve is
/// its row at every column from plotLeft on; between two columns it runs
/// through the rows between their two rows.
PixelBox quietestBox(const std::array<PixelBox, 4>& boxes, const std::vector<std::vector<int>>& curveRows,
                     const GraphSettings& graph);

/// The box cleared to the background, framed in frameColor, and the lines in
/// their colours, one under the other.
void drawLegend(const std::vector<LegendLine>& lines, const PixelBox& box, const GraphSettings& graph);

}  // namespace tabelor
