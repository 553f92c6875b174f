#pragma once
// The pieces of the framed tables of the table file: cells of W characters
// separated by '│', and the rules and title rows of the frames. Texts are UTF-8,
// so every width here counts characters (code points), not bytes.

#include "common/numeric/real.h"
#include "tabelor/model/state.h"

#include <string>
#include <string_view>

namespace tabelor {

/// Characters (code points) of a UTF-8 text.
int characterCount(std::string_view text);
/// text with blanks in front up to width characters (never cut).
std::string alignRight(std::string_view text, int width);
/// text with blanks after it up to width characters (never cut).
std::string alignLeft(std::string_view text, int width);
/// t repeated k times, cut at 255 characters; empty for k ≤ 0.
std::string replicateText(std::string_view t, int k);

/// The cells of one table file: W = tableRealWidth, D = tableRealDecimals.
struct CellFormat {
    int width = 8;
    int decimals = 5;
    Real tolerance = 0;  ///< magnitudeTolerance: values not above it may be left blank

    /// Fixed notation right-aligned in W; a value that does not fit widens the cell.
    std::string real(Real value) const;
    std::string blank() const;
    std::string text(std::string_view text) const;
    /// real(value), or blank() when |value| ≤ tolerance.
    std::string realOrBlank(Real value) const;
};

/// The CellFormat of the parameters (and the toolbox's magnitude tolerance).
CellFormat tableCellFormat(const Parameters& params);

/// left, lead, then columns × (joint and width '─'), then right:
/// e.g. ruleLine("├", "──", "┬", 4, 8, "┤").
std::string ruleLine(std::string_view left, std::string_view lead, std::string_view joint, int columns,
                     int width, std::string_view right);
/// '┌', inner × '─', '┐'.
std::string topRule(int inner);
/// '│', title, blanks up to inner characters, '│'.
std::string titleRow(std::string_view title, int inner);

}  // namespace tabelor
