// The lattice tables of the table file: the symmetric lattice (both arms of
// every item) and its two unbalanced forms.

#include "tabelor/shell/table_file.h"

#include "common/console/textfile.h"
#include "common/poly/toolbox.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/lattice_listing.h"
#include "tabelor/shell/table_file_frames.h"
#include "tabelor/synthesis/lattice_basis.h"

#include <algorithm>
#include <cmath>

namespace tabelor {

namespace {

/// A conductance's imaginary part is shown as the reactance −1/B; other parts as they are.
Real reactance(const LatticeElement& e, bool conductance) {
    if (conductance && std::fabs(e.imagValue) > toolboxSettings.magnitudeTolerance) return -1 / e.imagValue;
    return e.imagValue;
}

bool startsWith(const std::string& name, std::size_t position, char letter) {
    return name.size() > position && name[position] == letter;
}

std::string orderCell(int order) { return alignRight(std::to_string(order), 2); }

/// The rows and rules of one lattice table, for the items of the table.
class LatticeTableWriter {
public:
    LatticeTableWriter(TextFileWriter& file, const CellFormat& cells, int columns, bool armColumn)
        : file_(file), cells_(cells), columns_(columns), lead_(armColumn ? 4 : 0) {}

    const CellFormat& cells() const { return cells_; }

    void line(const std::string& text) {
        file_ << text;
        file_.endLine();
    }
    void header(std::string_view title, const std::vector<std::string>& headings) {
        const int inner = (cells_.width + 1) * columns_ + 2 + lead_;
        line(topRule(inner));
        line(titleRow(title, inner));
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
    return k >= 1 && k <= r.count ? &r.element[k] : nullptr;
}

std::string valueCell(const CellFormat& cells, const LatticeElement* e) {
    return e ? cells.real(e->value) : cells.blank();
}

/// A second-row cell: blank when the element is absent or its shown value is not above tol.
std::string secondRowCell(const CellFormat& cells, const LatticeElement* e, Real shown) {
    return e ? cells.realOrBlank(shown) : cells.blank();
}

std::vector<std::string> headings(int columns, LatticeBasis basis, const char* impedanceHeading,
                                  const char* admittanceHeading) {
    std::vector<std::string> result;
    for (int j = 1; j <= columns; ++j) {
        bool inductive = (j % 2 == 1) == (basis == LatticeBasis::impedance);
        result.push_back((inductive ? impedanceHeading : admittanceHeading) + std::to_string(j));
    }
    return result;
}

void writeSymmetricTable(TextFileWriter& file, const FilterTable& t, const CellFormat& format, LatticeBasis basis,
                         int columns) {
    LatticeTableWriter table(file, format, columns, true);
    const CellFormat& cells = table.cells();
    table.header("Lattice d. t.", headings(columns, basis, "L/X ", "C/X "));
    for (int i = 1; i <= t.count; ++i) {
        const TableItem& item = t.item(i);
        for (int arm = 1; arm <= 2; ++arm) {
            const LatticeRealization& r = item.lattice[arm];
            std::string values = "│" + (arm == 1 ? orderCell(item.order) : "  ") + "│" +
                                 alignRight(latticeArmName(arm == 2, basis), 3);
            std::string reactances = "│  │   ";
            for (int j = 1; j <= columns; ++j) {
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
void writeUnbalancedTable(TextFileWriter& file, const FilterTable& t, const CellFormat& format, LatticeBasis basis,
                          int columns, bool coupled) {
    LatticeTableWriter table(file, format, columns, false);
    const CellFormat& cells = table.cells();
    if (coupled) table.header("Lattice d. t. desb. c/acopl.", headings(columns, basis, "L/ML,X ", "C/MC,X "));
    else table.header("Lattice d. t. desb. s/acopl.", headings(columns, basis, "L/LM,X ", "C/CM,X "));
    for (int i = 1; i <= t.count; ++i) {
        const TableItem& item = t.item(i);
        const LatticeRealization& r = item.lattice[coupled ? 3 : 4];
        const bool odd = item.order % 2 == 1;
        std::string common = "│" + orderCell(item.order);
        std::string second = "│  ";
        for (int j = 1; j <= columns; ++j) {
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

void writeLatticeTables(TextFileWriter& file, const FilterTable& t, const Parameters& params) {
    int largestOrder = 0;
    for (int i = 1; i <= t.count; ++i) largestOrder = std::max<int>(largestOrder, t.item(i).order);
    const int columns = (largestOrder + 1) / 2;
    const CellFormat cells = tableCellFormat(params);
    const LatticeBasis basis = latticeBasis(params.latticeByImpedance);
    if (params.realizeLattice) writeSymmetricTable(file, t, cells, basis, columns);
    if (params.realizeCoupledLattice) writeUnbalancedTable(file, t, cells, basis, columns, true);
    if (params.realizeUncoupledLattice) writeUnbalancedTable(file, t, cells, basis, columns, false);
}

}  // namespace tabelor
