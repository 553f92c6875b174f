/*
 * Shows computed lattice realizations in two ways: item by item on the console, with an offer to
 * save each list, and as ruled tables of all items in a text file. The realize flags in
 * state.params choose the forms in both. Lists go through shownElements, which turns conductances
 * into resistances or reactances and drops negligible parts; tables instead pick elements by their
 * index, so they depend on the order in which the synthesis appended them. Arm names and headings
 * follow the current latticeByImpedance, not anything stored in the item, so the items must have
 * been computed with that same setting.
 */
#include "tabelor/synthesis/lattice_listing.h"

#include "common/console/console.h"
#include "common/console/textfile.h"
#include "common/console/utf8.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "tabelor/shell/state.h"
#include "tabelor/shell/table_file_frames.h"

#include <algorithm>
#include <cmath>

namespace tabelor {

namespace {

// Counted in characters, not bytes: a box-drawing character takes three bytes in UTF-8 but counts
// once.
constexpr int maxTextLength = 255;

/// A conductance's imaginary part is shown as the reactance −1/B; other parts as they are.
Real reactance(const LatticeElement& e, bool conductance) {
    // The sign comes from 1/(jB) = −j/B: B = −0.5 gives 2. The tolerance test also keeps a zero B
    // out of the division; such a part is returned unchanged and ends as a blank cell.
    if (conductance && std::fabs(e.imagValue) > toolboxSettings.magnitudeTolerance) return -1 / e.imagValue;
    return e.imagValue;
}

// The position lets a caller look past a leading M, so that the G of MG is found at 1 and that of
// a plain G at 0.
bool startsWith(const std::string& name, std::size_t position, char letter) {
    return name.size() > position && name[position] == letter;
}

// Two characters, the width of the " n" heading and of the blanks that continue an item on its
// next row.
std::string orderCell(int order) { return alignRight(std::to_string(order), 2); }

}  // namespace

// Copies whole UTF-8 characters, so the cut at the limit never splits one, though it may fall
// inside a repetition: two characters repeated 200 times stop at 255, after 127 full copies and
// one character. A zero or negative k gives an empty text.
std::string replicateText(std::string_view t, int k) {
    std::string result;
    int characters = 0;
    for (int i = 0; i < k; ++i) {
        for (std::size_t b = 0; b < t.size(); ++characters) {
            if (characters == maxTextLength) return result;
            const std::size_t size = utf8::firstCharacterSize(t.substr(b));
            result += t.substr(b, size);
            b += size;
        }
    }
    return result;
}

// The names cross over between the bases because 1/(1+Za) − 1/(1+Zb) equals 1/(1+Yb) − 1/(1+Ya)
// when Y = 1/Z: the same first expansion stands for Za in one and for Yb in the other.
std::string latticeArmName(bool second) {
    if (state.params.latticeByImpedance) return second ? "Zb" : "Za";
    return second ? "Ya" : "Yb";
}

// Tests the real and imaginary parts separately, so one element may give two entries, one or none.
// Examples: G1 = 0.5 is shown as R1 = 2, and G1 = −0.25j as X1 = 4. Only the first letter decides,
// so a name beginning with M keeps its name and value, with J added for the imaginary part.
std::vector<ShownElement> shownElements(const LatticeRealization& r) {
    const Real tol = toolboxSettings.magnitudeTolerance;
    std::vector<ShownElement> shown;
    for (int k = 1; k <= r.count; ++k) {
        const LatticeElement& e = r.element[k];
        const char letter = e.name.empty() ? ' ' : e.name[0];
        const std::string rest = e.name.empty() ? std::string() : e.name.substr(1);
        if (std::fabs(e.value) > tol) {
            if (letter == 'G') shown.push_back({"R" + rest, 1 / e.value});
            else shown.push_back({e.name, e.value});  // R keeps its own name
        }
        if (std::fabs(e.imagValue) > tol) {
            if (letter == 'G') shown.push_back({"X" + rest, -1 / e.imagValue});
            else if (letter == 'R') shown.push_back({"X" + rest, e.imagValue});
            else shown.push_back({e.name + "J", e.imagValue});
        }
    }
    return shown;
}

// Index 1 and 2 hold the two arms, 3 the form with couplings and 4 the one without; each is listed
// and offered for saving on its own.
void listRealizations(const TableItem& item) {
    const Parameters& p = state.params;
    if (p.realizeLattice) {
        highlightOut << "[Realizaçäo de " << latticeArmName(false) << " da lattice]:";
        highlightOut.endLine();
        listRealization(item.lattice[1]);
        highlightOut << "[Realizaçäo de " << latticeArmName(true) << " da lattice]:";
        highlightOut.endLine();
        listRealization(item.lattice[2]);
    }
    if (p.realizeCoupledLattice) {
        highlightOut << "[Realizaçäo em lattice desb. com acoplamentos]:";
        highlightOut.endLine();
        listRealization(item.lattice[3]);
    }
    if (p.realizeUncoupledLattice) {
        highlightOut << "[Realizaçäo em lattice desb. sem acoplamentos]:";
        highlightOut.endLine();
        listRealization(item.lattice[4]);
    }
}

void listRealization(const LatticeRealization& r) {
    const int width = toolboxSettings.realWidth, decimals = toolboxSettings.realDecimals;
    for (const ShownElement& e : shownElements(r)) {
        highlightOut << "[" << alignRight(e.name, 4) << "]: " << formatFixed(e.value, width, decimals);
        highlightOut.endLine();
    }
    if (std::optional<std::string> name = offerSave()) writeRealizationFile(*name, r);
}

// Writes the same converted elements as the console list, one name and value per line, so the file
// holds R and X rather than G.
void writeRealizationFile(const std::string& path, const LatticeRealization& r) {
    TextFileWriter file(path);
    for (const ShownElement& e : shownElements(r)) {
        file << e.name << ' ';
        file.writeReal(e.value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
        file.endLine();
    }
    file.close();
}

namespace {

/// The rows and rules of one lattice table, for the items of the table.
class LatticeTableWriter {
public:
    LatticeTableWriter(TextFileWriter& file, int columns, bool armColumn)
        : file_(file), cells_(tableCellFormat()), columns_(columns), lead_(armColumn ? 4 : 0) {}

    const CellFormat& cells() const { return cells_; }

    void line(const std::string& text) {
        file_ << text;
        file_.endLine();
    }
    void header(std::string_view title, const std::vector<std::string>& headings) {
        // The width between the outer borders: each column brings its cell and one separator, the
        // order takes 2, and the arm column 4 (a separator and "a/b"). With cells of 10, three
        // columns and the arm column this is 11·3 + 2 + 4 = 39.
        const int inner = (cells_.width + 1) * columns_ + 2 + lead_;
        line(topRule(inner));
        line(titleRow(title, inner));
        // The column separators begin under the title row, hence joints that open downwards only.
        line(rule("├", "┬", "┤"));
        std::string row = lead_ ? "│ n│a/b" : "│ n";
        for (const std::string& h : headings) row += "│" + cells_.text(h);
        line(row + "│");
        line(rule("├", "┼", "┤"));
    }
    /// The rule under an item: the bottom border after the last one.
    void itemRule(bool last) { line(last ? rule("└", "┴", "┘") : rule("├", "┼", "┤")); }

private:
    std::string rule(std::string_view left, std::string_view joint, std::string_view right) const {
        std::string lead = "──";
        if (lead_) lead += std::string(joint) + "───";
        return ruleLine(left, lead, joint, columns_, cells_.width, right);
    }

    TextFileWriter& file_;
    CellFormat cells_;
    int columns_;
    int lead_;  ///< 4 when the table has the arm column "a/b"
};

/// Element k of r, or nothing when r has fewer elements.
const LatticeElement* elementAt(const LatticeRealization& r, int k) {
    // Columns are sized for the largest order, so smaller items ask for elements past their count;
    // the null pointer then becomes a blank cell.
    return k >= 1 && k <= r.count ? &r.element[k] : nullptr;
}

std::string valueCell(const CellFormat& cells, const LatticeElement* e) {
    return e ? cells.real(e->value) : cells.blank();
}

/// A second-row cell: blank when the element is absent or its shown value is not above tol.
std::string secondRowCell(const CellFormat& cells, const LatticeElement* e, Real shown) {
    return e ? cells.realOrBlank(shown) : cells.blank();
}

std::vector<std::string> headings(int columns, const char* impedanceHeading, const char* admittanceHeading) {
    std::vector<std::string> result;
    for (int j = 1; j <= columns; ++j) {
        // The expansion inverts its remainder after each pass, so the kind alternates by column:
        // by impedance L, C, L, …; by admittance C, L, C, ….
        bool inductive = (j % 2 == 1) == state.params.latticeByImpedance;
        result.push_back((inductive ? impedanceHeading : admittanceHeading) + std::to_string(j));
    }
    return result;
}

void writeSymmetricTable(TextFileWriter& file, int columns) {
    LatticeTableWriter table(file, columns, true);
    const CellFormat& cells = table.cells();
    const FilterTable& t = state.table;
    table.header("Lattice d. t.", headings(columns, "L/X ", "C/X "));
    for (int i = 1; i <= t.count; ++i) {
        const TableItem& item = t.item(i);
        for (int arm = 1; arm <= 2; ++arm) {
            const LatticeRealization& r = item.lattice[arm];
            std::string values = "│" + (arm == 1 ? orderCell(item.order) : "  ") + "│" +
                                 alignRight(latticeArmName(arm == 2), 3);
            std::string reactances = "│  │   ";
            for (int j = 1; j <= columns; ++j) {
                // Each pass of the expansion appends its term in s and then its constant, so
                // column j takes elements 2j − 1 and 2j: column 3 shows 5 above 6. Of the constant
                // only the imaginary part is shown.
                values += "│" + valueCell(cells, elementAt(r, 2 * j - 1));
                const LatticeElement* e = elementAt(r, 2 * j);
                reactances += "│" + secondRowCell(cells, e, e ? reactance(*e, startsWith(e->name, 0, 'G')) : 0);
            }
            table.line(values + "│");
            table.line(reactances + "│");
        }
        table.itemRule(i == t.count);
    }
}

/// The two unbalanced forms: with couplings (mutual elements, lattice[3]) or
/// without (difference elements, lattice[4]).
void writeUnbalancedTable(TextFileWriter& file, int columns, bool coupled) {
    LatticeTableWriter table(file, columns, false);
    const CellFormat& cells = table.cells();
    const FilterTable& t = state.table;
    if (coupled) table.header("Lattice d. t. desb. c/acopl.", headings(columns, "L/ML,X ", "C/MC,X "));
    else table.header("Lattice d. t. desb. s/acopl.", headings(columns, "L/LM,X ", "C/CM,X "));
    for (int i = 1; i <= t.count; ++i) {
        const TableItem& item = t.item(i);
        const LatticeRealization& r = item.lattice[coupled ? 3 : 4];
        // Odd orders have real elements, and their second row shows the reactive coupling; even
        // orders have imaginary resistances, which take that row instead.
        const bool odd = item.order % 2 == 1;
        std::string common = "│" + orderCell(item.order);
        std::string second = "│  ";
        for (int j = 1; j <= columns; ++j) {
            // Each column covers four consecutive elements, the first being the common reactive
            // one: column 2 starts at 5 and takes its second row from 6 for odd orders, or for
            // even ones from 8 with couplings and 7 without.
            common += "│" + valueCell(cells, elementAt(r, 4 * j - 3));
            if (odd) {
                // the mutual (or difference) reactive element
                const LatticeElement* e = elementAt(r, 4 * j - 2);
                second += "│" + secondRowCell(cells, e, e ? e->value : 0);
            } else {
                // the imaginary resistance that stands for the coupling: the mutual
                // resistive element (MR, MG) or the common one (R, G)
                const LatticeElement* e = elementAt(r, coupled ? 4 * j : 4 * j - 1);
                bool conductance = e && startsWith(e->name, coupled ? 1 : 0, 'G');
                second += "│" + secondRowCell(cells, e, e ? reactance(*e, conductance) : 0);
            }
        }
        table.line(common + "│");
        table.line(second + "│");
        table.itemRule(i == t.count);
    }
}

}  // namespace

void writeLatticeTables(TextFileWriter& file) {
    const FilterTable& t = state.table;
    int largestOrder = 0;
    for (int i = 1; i <= t.count; ++i) largestOrder = std::max<int>(largestOrder, t.item(i).order);
    // The larger arm gets half the poles, rounded up, and each pole costs one pass, thus one
    // column: order 7 splits into 4 and 3 and needs 4 columns.
    const int columns = (largestOrder + 1) / 2;
    if (state.params.realizeLattice) writeSymmetricTable(file, columns);
    if (state.params.realizeCoupledLattice) writeUnbalancedTable(file, columns, true);
    if (state.params.realizeUncoupledLattice) writeUnbalancedTable(file, columns, false);
}

}  // namespace tabelor
