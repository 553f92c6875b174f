#include "tabelor/shell/table_file_frames.h"

#include "common/console/console.h"
#include "common/console/utf8.h"
#include "common/poly/toolbox.h"
#include "tabelor/shell/state.h"
#include "tabelor/synthesis/lattice_listing.h"

#include <cmath>

namespace tabelor {

int characterCount(std::string_view text) { return utf8::length(text); }

std::string alignRight(std::string_view text, int width) {
    return std::string(std::max(0, width - characterCount(text)), ' ') + std::string(text);
}

std::string alignLeft(std::string_view text, int width) {
    return std::string(text) + std::string(std::max(0, width - characterCount(text)), ' ');
}

std::string CellFormat::real(Real value) const { return formatFixed(value, width, decimals); }

std::string CellFormat::blank() const { return std::string(std::max(0, width), ' '); }

std::string CellFormat::text(std::string_view t) const { return alignRight(t, width); }

std::string CellFormat::realOrBlank(Real value) const {
    return std::fabs(value) <= tolerance ? blank() : real(value);
}

CellFormat tableCellFormat() {
    return CellFormat{state.params.tableRealWidth, state.params.tableRealDecimals,
                      toolboxSettings.magnitudeTolerance};
}

std::string ruleLine(std::string_view left, std::string_view lead, std::string_view joint, int columns,
                     int width, std::string_view right) {
    std::string column = std::string(joint) + replicateText("─", width);
    std::string line(left);
    line += lead;
    for (int j = 0; j < columns; ++j) line += column;  // not replicateText: a rule may pass 255 characters
    line += right;
    return line;
}

std::string topRule(int inner) {
    std::string line = "┌";
    for (int i = 0; i < inner; ++i) line += "─";
    return line + "┐";
}

std::string titleRow(std::string_view title, int inner) { return "│" + alignLeft(title, inner) + "│"; }

}  // namespace tabelor
