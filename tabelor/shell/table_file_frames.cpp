/*
 * Builds the text pieces of the framed tables: padded cells, rules and title rows. Widths count
 * UTF-8 characters, not bytes, so accented letters and box-drawing signs keep the columns aligned.
 * CellFormat carries width, decimals and tolerance from tableCellFormat to each cell.
 */
#include "tabelor/shell/table_file_frames.h"

#include "common/console/number_text.h"
#include "common/console/utf8.h"
#include "common/poly/toolbox.h"
#include "tabelor/model/state.h"

#include <cmath>

namespace tabelor {

namespace {

constexpr int maxTextLength = 255;

}  // namespace

int characterCount(std::string_view text) { return utf8::length(text); }

std::string alignRight(std::string_view text, int width) {
    // Text wider than width comes back whole, never cut, and then pushes the rest of its row to
    // the right.
    return std::string(std::max(0, width - characterCount(text)), ' ') + std::string(text);
}

std::string alignLeft(std::string_view text, int width) {
    return std::string(text) + std::string(std::max(0, width - characterCount(text)), ' ');
}

std::string replicateText(std::string_view t, int k) {
    std::string result;
    int characters = 0;
    for (int i = 0; i < k; ++i) {
        for (std::size_t b = 0; b < t.size(); ++characters) {
            // The limit counts characters and can fall inside a copy of t: "abc" taken 100 times
            // stops after 85 copies, at 255.
            if (characters == maxTextLength) return result;
            const std::size_t size = utf8::firstCharacterSize(t.substr(b));
            result += t.substr(b, size);
            b += size;
        }
    }
    return result;
}

std::string CellFormat::real(Real value) const { return formatFixed(value, width, decimals); }

std::string CellFormat::blank() const { return std::string(std::max(0, width), ' '); }

std::string CellFormat::text(std::string_view t) const { return alignRight(t, width); }

std::string CellFormat::realOrBlank(Real value) const {
    // The bound itself counts as zero, while a NaN fails the comparison and is formatted as a
    // number.
    return std::fabs(value) <= tolerance ? blank() : real(value);
}

CellFormat tableCellFormat(const Parameters& params) {
    return CellFormat{params.tableRealWidth, params.tableRealDecimals,
                      toolboxSettings.magnitudeTolerance};
}

std::string ruleLine(std::string_view left, std::string_view lead, std::string_view joint, int columns,
                     int width, std::string_view right) {
    // With joint "┬", width 3 and 2 columns the loop adds "┬───┬───".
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
